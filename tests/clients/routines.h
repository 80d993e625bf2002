/* What a client expects of each exported function, stated apart from the
 * libraries' own headers and export lists so that a slip there shows. */
#ifndef TESTS_ROUTINES_H
#define TESTS_ROUTINES_H

#include <stddef.h>

enum result { RETURNS_NOTHING, RETURNS_ZERO };

struct routine {
  const char *name;
  void (*entry)(void);
  enum result result;
};

/* The fifteen libfastpix routines that do no work. */
extern const struct routine noop_routines[];
extern const size_t noop_routine_count;

struct question {
  const char *name;
  int (*ask)(void);
  int answer;
};

/* libhostcaps' questions, as tests/expected/hostcaps.exports lists them. */
extern const struct question hostcaps_questions[];
extern const size_t hostcaps_question_count;

#endif

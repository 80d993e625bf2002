/* A client of libhostcaps.so.0: the same three answers in any order, any
 * number of times, however the client declares the functions. */
#include <hostcaps/hostcaps.h>

#include "check.h"
#include "foreign_calls.h"
#include "routines.h"

enum { CALLS = 1000 };

int main(void) {
  size_t i;
  int call;
#if defined(__i386__)
  unsigned offset;
#endif

  /* The process's first questions come in the order least likely to be
   * assumed: SSE before MMX, both before the class. */
  CHECK(Get_XMM() == 0);
  CHECK(Get_MMX() == 0);
  CHECK(GetCPUName() == 386);

  /* A thousand rounds, each starting one question later than the last. */
  for (call = 0; call < CALLS; call++) {
    for (i = 0; i < hostcaps_question_count; i++) {
      const struct question *q = &hostcaps_questions[(i + (size_t)call) % hostcaps_question_count];
      CHECK_FOR(q->name, q->ask() == q->answer);
    }
  }

  for (i = 0; i < hostcaps_question_count; i++) {
    const struct question *q = &hostcaps_questions[i];
    CHECK_FOR(q->name, call_with_many_args((void (*)(void))q->ask) == q->answer);
#if defined(__i386__)
    CHECK_FOR(q->name, stack_drift_of_call((void (*)(void))q->ask) == 0);
    for (offset = 0; offset < 16; offset += 4) {
      long result = -1;
      CHECK_FOR(q->name, call_at_stack_offset((void (*)(void))q->ask, NULL, offset, &result) == 0);
      CHECK_FOR(q->name, (int)result == q->answer);
    }
#endif
    CHECK_FOR(q->name, q->ask() == q->answer);
  }
  return check_exit_code();
}

/* A client of libhostcaps.so.0: the same three answers in any order, any
 * number of times, however the client declares the functions. */
#include <hostcaps/hostcaps.h>

#include "check.h"
#include "foreign_calls.h"
#include "routines.h"

enum { CALLS = 1000 };

static int gives_answer(unsigned stack_offset, long result, void *context) {
  (void)stack_offset;
  return (int)result == ((const struct question *)context)->answer;
}

int main(void) {
  size_t i;
  int call;

  check_time_limit();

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
    struct old_call old = { (void (*)(void))q->ask, NULL, NULL, gives_answer, (void *)q };
    CHECK_FOR(q->name, call_with_many_args((void (*)(void))q->ask) == q->answer);
    CHECK_FOR(q->name, old_caller_faults(q->name, &old) == 0);
    CHECK_FOR(q->name, q->ask() == q->answer);
  }
  return check_exit_code();
}

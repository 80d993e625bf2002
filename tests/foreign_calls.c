/*
 * Calls functions through argument lists they were not declared with, to show that they ignore the
 * extra arguments and leave the stack to the caller.
 */
#include "foreign_calls.h"

struct big_argument {
  long words[16];
};

typedef int many_args_fn(const void *, int, double, long long, const char *, struct big_argument,
                         float, char, short, long, double, unsigned, void *);

int call_with_many_args(void (*entry)(void)) {
  struct big_argument big = { { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16 } };
  many_args_fn *as_client_declares = (many_args_fn *)entry;
  return as_client_declares(0, -1, 2.5, 1LL << 40, "pixels", big, 0.25f, 'x', 7, -9L, 1e300,
                            0xdeadbeefu, &big);
}

#if defined(__i386__)
long stack_drift_of_call(void (*entry)(void)) {
  long before, after;
  /* Eight pushes of 4 bytes match the 32 added back. A callee that popped them itself would leave
     the pointer 32 too high, and the result would be 32. */
  __asm__ volatile(
      "movl %%esp, %0\n\t"
      "pushl $7\n\tpushl $6\n\tpushl $5\n\tpushl $4\n\t"
      "pushl $3\n\tpushl $2\n\tpushl $1\n\tpushl $0\n\t"
      "call *%2\n\t"
      "addl $32, %%esp\n\t"
      "movl %%esp, %1"
      : "=&r"(before), "=&r"(after)
      : "r"(entry)
      : "eax", "ecx", "edx", "memory", "cc");
  return after - before;
}
#endif

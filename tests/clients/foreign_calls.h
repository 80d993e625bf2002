/* Calls the way binary clients make them: with whatever argument list their
 * own code uses, through a pointer of another type, and, on i386, with the
 * stack and registers as callers of the client's era leave them. */
#ifndef TESTS_FOREIGN_CALLS_H
#define TESTS_FOREIGN_CALLS_H

/* Calls entry with thirteen arguments of mixed kinds, a large structure
 * passed on the stack among them, and returns the int it leaves behind. The
 * first argument is a null pointer, which MMX_ind_setup_table takes as
 * "copy nothing". */
int call_with_many_args(void (*entry)(void));

/* One function as old_caller_faults calls it: entry(argument), with before
 * run ahead of each call and judge judging what each call left in eax
 * (0: wrong), where they are given, both passed context. */
struct old_call {
  void (*entry)(void);
  const void *argument;
  void (*before)(unsigned stack_offset, void *context);
  int (*judge)(unsigned stack_offset, long result, void *context);
  void *context;
};

/* On i386, calls entry as callers of the client's era may: once with eight
 * 32-bit arguments pushed by hand, the first of them null, which the caller
 * removes (cdecl); then once with the stack pointer at each of 0, 4, 8 and
 * 12 bytes past a 16-byte boundary, since the i386 convention then promised
 * only 4-byte alignment, with ebx, esi, edi and ebp holding markers. Each
 * call that moved the stack pointer, changed one of those registers or was
 * judged wrong is reported on stderr under name; returns how many were.
 * Elsewhere there are no such callers: it calls nothing and returns 0. */
int old_caller_faults(const char *name, const struct old_call *call);

#endif

#include "foreign_calls.h"

#include <stdio.h>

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
/* Calls entry with eight 32-bit arguments pushed by hand, removes them as a
 * cdecl caller does, and returns how far the stack pointer moved: non-zero
 * if the callee removed them too. */
static long stack_drift_of_call(void (*entry)(void)) {
  long before, after;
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

/* Calls entry(argument) with the stack pointer `offset` bytes past a 16-byte
 * boundary and marker values in ebx, esi, edi and ebp. Stores what entry
 * leaves in eax at *result and returns a mask of the registers that came
 * back changed: 1 ebx, 2 esi, 4 edi, 8 ebp. */
unsigned call_at_stack_offset(void (*entry)(void), const void *argument, unsigned offset,
                              long *result);

/* Arguments, past the four saved registers and the return address: entry at
 * 20(%esp), argument at 24, offset at 28, result at 32. */
__asm__(
    ".pushsection .text\n"
    ".globl call_at_stack_offset\n"
    ".type call_at_stack_offset, @function\n"
    "call_at_stack_offset:\n"
    "  pushl %ebp\n"
    "  pushl %ebx\n"
    "  pushl %esi\n"
    "  pushl %edi\n"
    "  movl %esp, %edi\n"          /* the caller's stack, found again after the call */
    "  andl $-16, %esp\n"
    "  subl $32, %esp\n"
    "  addl 28(%edi), %esp\n"      /* offset bytes past a 16-byte boundary */
    "  movl 24(%edi), %eax\n"
    "  movl %eax, (%esp)\n"        /* the one argument */
    "  movl %edi, 4(%esp)\n"       /* out of the callee's reach: past its argument */
    "  movl 20(%edi), %eax\n"
    "  movl $0x0b0b0b0b, %ebx\n"
    "  movl $0x05050505, %esi\n"
    "  movl $0x0d0d0d0d, %edi\n"
    "  movl $0x0e0e0e0e, %ebp\n"
    "  call *%eax\n"
    "  xorl %ecx, %ecx\n"
    "  cmpl $0x0b0b0b0b, %ebx\n"
    "  je 1f\n"
    "  orl $1, %ecx\n"
    "1:cmpl $0x05050505, %esi\n"
    "  je 2f\n"
    "  orl $2, %ecx\n"
    "2:cmpl $0x0d0d0d0d, %edi\n"
    "  je 3f\n"
    "  orl $4, %ecx\n"
    "3:cmpl $0x0e0e0e0e, %ebp\n"
    "  je 4f\n"
    "  orl $8, %ecx\n"
    "4:movl 4(%esp), %esp\n"
    "  movl 32(%esp), %edx\n"
    "  movl %eax, (%edx)\n"
    "  movl %ecx, %eax\n"
    "  popl %edi\n"
    "  popl %esi\n"
    "  popl %ebx\n"
    "  popl %ebp\n"
    "  ret\n"
    ".size call_at_stack_offset, .-call_at_stack_offset\n"
    ".popsection\n");

int old_caller_faults(const char *name, const struct old_call *call) {
  static const char *const registers[] = { "ebx", "esi", "edi", "ebp" };
  int faults = 0;
  unsigned offset, r;
  long drift = stack_drift_of_call(call->entry);
  if (drift != 0) {
    fprintf(stderr, "%s: called with eight arguments, moved the stack pointer by %ld\n", name, drift);
    faults++;
  }
  for (offset = 0; offset < 16; offset += 4) {
    long result = 0;
    unsigned changed;
    if (call->before) call->before(offset, call->context);
    changed = call_at_stack_offset(call->entry, call->argument, offset, &result);
    for (r = 0; r < 4; r++) {
      if (changed & (1u << r)) {
        fprintf(stderr, "%s: called at stack offset %u, changed %s\n", name, offset, registers[r]);
        faults++;
      }
    }
    if (call->judge && !call->judge(offset, result, call->context)) {
      fprintf(stderr, "%s: called at stack offset %u, gave a wrong result (%ld)\n", name, offset, result);
      faults++;
    }
  }
  return faults;
}
#else
int old_caller_faults(const char *name, const struct old_call *call) {
  (void)name;
  (void)call;
  return 0;
}
#endif

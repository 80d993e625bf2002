/* Calls the way a binary client makes them: with whatever argument list its
 * own code uses, through a pointer of another type. */
#ifndef TESTS_FOREIGN_CALLS_H
#define TESTS_FOREIGN_CALLS_H

/* Calls entry with thirteen arguments of mixed kinds, a large structure
 * passed on the stack among them, and returns the int it leaves behind. The
 * first argument is a null pointer, which MMX_ind_setup_table takes as
 * "copy nothing". */
int call_with_many_args(void (*entry)(void));

#if defined(__i386__)
/* Calls entry with eight 32-bit arguments pushed by hand, removes them as a
 * cdecl caller does, and returns how far the stack pointer moved: non-zero
 * if the callee removed them too. The first argument is again null. */
long stack_drift_of_call(void (*entry)(void));

/* Calls entry(argument) as a caller of the client's era may: the i386
 * convention then promised only 4-byte stack alignment, so the stack
 * pointer is `offset` bytes past a 16-byte boundary at the call (0, 4, 8 or
 * 12). ebx, esi, edi and ebp hold marker values across it. Stores what
 * entry leaves in eax at *result and returns a mask of the callee-saved
 * registers that came back changed: 1 ebx, 2 esi, 4 edi, 8 ebp; 0 when the
 * callee kept them all. */
unsigned call_at_stack_offset(void (*entry)(void), const void *argument, unsigned offset,
                              long *result);
#endif

#endif

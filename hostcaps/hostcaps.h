/*
 * libhostcaps: what processor the client runs on, as libhostcaps.so.0
 * answers it.
 *
 * The answers are fixed and the processor is not examined: a 386 with
 * neither MMX nor SSE, on every call, in every process, on every machine.
 */
#ifndef HOSTCAPS_HOSTCAPS_H
#define HOSTCAPS_HOSTCAPS_H

#ifdef __cplusplus
extern "C" {
#endif

/* The processor class as a number (not text): 386. */
int GetCPUName(void);

/* Whether the processor has MMX: 0, absent. */
int Get_MMX(void);

/* Whether the processor has SSE (asked for as XMM): 0, absent. */
int Get_XMM(void);

#ifdef __cplusplus
}
#endif

#endif /* HOSTCAPS_HOSTCAPS_H */

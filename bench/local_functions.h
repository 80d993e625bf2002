/*
 * C linkage lets the C++ benchmark link to the C definitions.
 */
#ifndef BENCH_LOCAL_FUNCTIONS_H
#define BENCH_LOCAL_FUNCTIONS_H

#ifdef __cplusplus
extern "C" {
#endif

void local_noop(void);
int local_zero(void);

#ifdef __cplusplus
}
#endif

#endif

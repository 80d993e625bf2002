/* The few lines of harness the C clients share: CHECK records a failure and
 * goes on, so one run reports every broken case, and the one test of bytes
 * they all make. */
#ifndef TESTS_CHECK_H
#define TESTS_CHECK_H

#include <stddef.h>
#include <stdio.h>

static int check_failures;

/* Fails the client, with a message, if it is still running a minute later
 * (time_limit.c): each client calls it first. */
void check_time_limit(void);

static void check_failed(const char *file, int line, const char *what, const char *name) {
  fprintf(stderr, "%s:%d: %s%s%s\n", file, line, name ? name : "", name ? ": " : "", what);
  check_failures++;
}

/* CHECK_FOR names the routine the check was about. */
#define CHECK_FOR(name, cond) ((cond) ? (void)0 : check_failed(__FILE__, __LINE__, #cond, (name)))
#define CHECK(cond) CHECK_FOR(NULL, cond)

/* Whether size bytes are all zero. */
static inline int bytes_are_zero(const unsigned char *bytes, size_t size) {
  size_t i;
  for (i = 0; i < size; i++) {
    if (bytes[i] != 0) return 0;
  }
  return 1;
}

static int check_exit_code(void) {
  if (check_failures != 0) {
    fprintf(stderr, "%d check(s) failed\n", check_failures);
    return 1;
  }
  return 0;
}

#endif

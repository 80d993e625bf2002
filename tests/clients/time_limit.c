/* A client that gets no result in time fails, saying so, where it would
 * otherwise wait for ever: a routine that changes a register its caller
 * keeps, or cleans the stack its caller cleans, can leave the caller in a
 * loop that never ends. */
#define _POSIX_C_SOURCE 200112L
#include <signal.h>
#include <unistd.h>

void check_time_limit(void);

#define TIME_LIMIT_SECONDS 60
#define TEXT(x) #x
#define SECONDS_TEXT(x) TEXT(x)

static void time_is_up(int signal_number) {
  static const char message[] = "no result within " SECONDS_TEXT(TIME_LIMIT_SECONDS)
      " s: a call did not return as the caller expects (a register it keeps, or the stack, changed?)\n";
  (void)signal_number;
  (void)!write(STDERR_FILENO, message, sizeof message - 1);
  _exit(1);
}

void check_time_limit(void) {
  signal(SIGALRM, time_is_up);
  alarm(TIME_LIMIT_SECONDS);
}

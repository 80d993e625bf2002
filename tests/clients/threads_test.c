/* Many threads at once: every no-op routine and every question answers as
 * it does alone, and setups serialised by the caller, as the header asks,
 * each leave exactly the caller's bytes. */
#include <pthread.h>
#include <string.h>

#include <fastpix/fastpix.h>

#include "check.h"
#include "routines.h"

enum { THREADS = 8, ROUNDS = 2000 };

static pthread_mutex_t setup_lock = PTHREAD_MUTEX_INITIALIZER;
static pthread_mutex_t failure_lock = PTHREAD_MUTEX_INITIALIZER;
static int wrong_answers;

static void *client_thread(void *arg) {
  /* Static, as eight blocks of 262144 bytes take 2 MiB, much for a thread's stack. Each thread
     touches only the row its number picks, so the blocks need no lock. */
  static unsigned char blocks[THREADS][FASTPIX_IND_TABLE_SIZE];
  unsigned char *block = blocks[(size_t)arg];
  int wrong = 0;
  int round;
  size_t i;

  /* Thread 0 fills with 1 and thread 7 with 8, so a table left by another thread, or still zero,
     fails the compare. */
  memset(block, (int)(size_t)arg + 1, FASTPIX_IND_TABLE_SIZE);
  for (round = 0; round < ROUNDS; round++) {
    for (i = 0; i < noop_routine_count; i++) {
      if (noop_routines[i].result == RETURNS_ZERO) {
        wrong += ((int (*)(void))noop_routines[i].entry)() != 0;
      } else {
        noop_routines[i].entry();
      }
    }
    for (i = 0; i < hostcaps_question_count; i++) {
      wrong += hostcaps_questions[i].ask() != hostcaps_questions[i].answer;
    }
    /* Rounds 0, 200 and so on to 1800 give ten setups a thread. The lock spans the compare too,
       since another thread's setup would overwrite the shared table. */
    if (round % 200 == 0) {
      pthread_mutex_lock(&setup_lock);
      wrong += memcmp(MMX_ind_setup_table(block), block, FASTPIX_IND_TABLE_SIZE) != 0;
      pthread_mutex_unlock(&setup_lock);
    }
  }
  /* Wrong answers gather in a local, so this lock is taken once a thread. */
  pthread_mutex_lock(&failure_lock);
  wrong_answers += wrong;
  pthread_mutex_unlock(&failure_lock);
  return NULL;
}

int main(void) {
  pthread_t threads[THREADS];
  size_t t;

  check_time_limit();
  for (t = 0; t < THREADS; t++) {
    CHECK(pthread_create(&threads[t], NULL, client_thread, (void *)t) == 0);
  }
  for (t = 0; t < THREADS; t++) {
    CHECK(pthread_join(threads[t], NULL) == 0);
  }
  CHECK(wrong_answers == 0);
  return check_exit_code();
}

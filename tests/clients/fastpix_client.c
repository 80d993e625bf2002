/* A client of libfastpix.so.0: every routine, called the ways binary clients
 * call them, before and after the index table is set up. */
#include <string.h>

#include <fastpix/fastpix.h>

#include "check.h"
#include "foreign_calls.h"
#include "routines.h"

static int returns_zero(unsigned stack_offset, long result, void *context) {
  (void)stack_offset;
  (void)context;
  return (int)result == 0;
}

static void call_every_routine(void) {
  size_t i;
  int call;
  for (i = 0; i < noop_routine_count; i++) {
    const struct routine *r = &noop_routines[i];
    struct old_call old = { r->entry, NULL, NULL, NULL, NULL };
    for (call = 0; call < 3; call++) {
      if (r->result == RETURNS_ZERO) {
        CHECK_FOR(r->name, ((int (*)(void))r->entry)() == 0);
        CHECK_FOR(r->name, call_with_many_args(r->entry) == 0);
      } else {
        r->entry();
        call_with_many_args(r->entry);
      }
    }
    if (r->result == RETURNS_ZERO) old.judge = returns_zero;
    CHECK_FOR(r->name, old_caller_faults(r->name, &old) == 0);
  }
}

/* The setup as old i386 callers make it copies exactly and returns the
 * table: each call copies bytes of its own. */
struct setup_call {
  unsigned char *block;
  const unsigned char *table;
};

static void fill_block(unsigned stack_offset, void *context) {
  memset(((struct setup_call *)context)->block, 0x10 + (int)stack_offset, FASTPIX_IND_TABLE_SIZE);
}

static int copied_block(unsigned stack_offset, long result, void *context) {
  const struct setup_call *setup = context;
  (void)stack_offset;
  return (const unsigned char *)result == setup->table &&
         memcmp(setup->table, setup->block, FASTPIX_IND_TABLE_SIZE) == 0;
}

/* Each name is a routine of its own, MMX_scalar16 and MMX_scalar16_ too. */
static void check_routines_are_distinct(void) {
  size_t i, j;
  for (i = 0; i < noop_routine_count; i++) {
    CHECK_FOR(noop_routines[i].name, noop_routines[i].entry != (void (*)(void))MMX_ind_setup_table);
    for (j = i + 1; j < noop_routine_count; j++) {
      CHECK_FOR(noop_routines[i].name, noop_routines[i].entry != noop_routines[j].entry);
    }
  }
}

int main(void) {
  static unsigned char block[FASTPIX_IND_TABLE_SIZE];
  struct setup_call setup;
  struct old_call old_setup = { (void (*)(void))MMX_ind_setup_table, block, fill_block, copied_block,
                                &setup };

  check_time_limit();

  /* Closing first needs no earlier open: these are the process's first calls. */
  MMX_close();
  MMX_close_image();
  MMX_close();

  check_routines_are_distinct();
  call_every_routine();

  /* The setup routine takes foreign argument lists too; a null first
   * argument copies nothing. */
  setup.block = block;
  setup.table = MMX_ind_setup_table(NULL);
  memset(block, 0xa5, sizeof block);
  MMX_ind_setup_table(block);
  call_with_many_args((void (*)(void))MMX_ind_setup_table);
  CHECK(memcmp(setup.table, block, sizeof block) == 0);
  CHECK(old_caller_faults("MMX_ind_setup_table", &old_setup) == 0);

  /* A set table changes no routine's answer. */
  call_every_routine();
  return check_exit_code();
}

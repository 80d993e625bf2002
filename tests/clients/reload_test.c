/* Unloading libfastpix discards its table: loaded again, it starts zeroed.
 * Takes the library's path, so the test says exactly which file it loads. */
#include <dlfcn.h>
#include <stdio.h>
#include <string.h>

#include <fastpix/fastpix.h>

#include "check.h"

typedef void *setup_fn(const void *);

/* dlsym gives an object pointer; POSIX has it converted to a function
 * pointer through the pointer's own bytes. */
static setup_fn *find_setup(void *library) {
  setup_fn *setup;
  void *symbol = dlsym(library, "MMX_ind_setup_table");
  memcpy(&setup, &symbol, sizeof setup);
  return setup;
}

static void *open_library(const char *path) {
  void *library = dlopen(path, RTLD_NOW | RTLD_LOCAL);
  if (library == NULL) {
    fprintf(stderr, "%s\n", dlerror());
  }
  return library;
}

static int table_is_zero(void *library) {
  return bytes_are_zero(find_setup(library)(NULL), FASTPIX_IND_TABLE_SIZE);
}

int main(int argc, char **argv) {
  static unsigned char block[FASTPIX_IND_TABLE_SIZE];
  void *library;
  setup_fn *setup;

  check_time_limit();

  if (argc != 2) {
    fprintf(stderr, "usage: %s LIBFASTPIX\n", argv[0]);
    return 2;
  }
  library = open_library(argv[1]);
  if (library == NULL) return 1;
  CHECK(table_is_zero(library));
  setup = find_setup(library);
  memset(block, 0xc3, sizeof block);
  CHECK(memcmp(setup(block), block, sizeof block) == 0);
  CHECK(dlclose(library) == 0);
  CHECK(dlopen(argv[1], RTLD_NOW | RTLD_NOLOAD) == NULL);

  library = open_library(argv[1]);
  if (library == NULL) return 1;
  CHECK(table_is_zero(library));
  CHECK(dlclose(library) == 0);
  return check_exit_code();
}

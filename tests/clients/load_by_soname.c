/* A client as the real one is: it loads each library by its soname, as the
 * loader finds it, binds every export by name and calls it, and needs
 * nothing of the libraries' but the libraries themselves (no header, no
 * development link). What each export must give it reads from an expected
 * exports list, "NAME RESULT" a line: none, a number it returns every time,
 * or table, the setup, which must copy a block exactly and keep no
 * reference to it.
 *
 *   load_by_soname SONAME EXPORTS [SONAME EXPORTS]... */
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "check.h"

/* The table the setup copies: 0x40000 bytes. */
#define TABLE_SIZE 262144

typedef void noop_fn(void);
typedef int answer_fn(void);
typedef void *setup_fn(const void *);

/* dlsym gives an object pointer; POSIX has it converted to a function
 * pointer through the pointer's own bytes. */
static void bind(void *library, const char *name, void *function, size_t size) {
  void *symbol = dlsym(library, name);
  CHECK_FOR(name, symbol != NULL);
  memcpy(function, &symbol, size);
}

static void check_setup(void *library, const char *name) {
  static unsigned char block[TABLE_SIZE];
  setup_fn *setup;
  unsigned char *table;
  size_t i;

  bind(library, name, &setup, sizeof setup);
  if (setup == NULL) return;
  for (i = 0; i < sizeof block; i++) block[i] = (unsigned char)(i * 7 + 1);
  table = setup(block);
  CHECK_FOR(name, table != NULL && table != block);
  if (table == NULL || table == block) return;
  CHECK_FOR(name, memcmp(table, block, sizeof block) == 0);
  memset(block, 0, sizeof block);
  CHECK_FOR(name, table[0] == 1 && table[TABLE_SIZE - 1] == (unsigned char)((TABLE_SIZE - 1) * 7 + 1));
}

/* Calls every export the list names, and returns how many it named. */
static int check_exports(void *library, const char *list) {
  char line[256], name[128], result[32];
  int count = 0;
  FILE *file = fopen(list, "r");

  if (file == NULL) {
    perror(list);
    check_failures++;
    return 0;
  }
  while (fgets(line, sizeof line, file) != NULL) {
    if (line[0] == '#' || sscanf(line, "%127s %31s", name, result) != 2) continue;
    count++;
    if (strcmp(result, "table") == 0) {
      check_setup(library, name);
    } else if (strcmp(result, "none") == 0) {
      noop_fn *noop;
      bind(library, name, &noop, sizeof noop);
      if (noop != NULL) noop();
    } else {
      answer_fn *answer;
      bind(library, name, &answer, sizeof answer);
      if (answer != NULL) CHECK_FOR(name, answer() == atoi(result));
    }
  }
  fclose(file);
  return count;
}

int main(int argc, char **argv) {
  int i;

  check_time_limit();
  if (argc < 3 || argc % 2 == 0) {
    fprintf(stderr, "usage: %s SONAME EXPORTS [SONAME EXPORTS]...\n", argv[0]);
    return 2;
  }
  for (i = 1; i + 1 < argc; i += 2) {
    void *library = dlopen(argv[i], RTLD_NOW | RTLD_LOCAL);
    int count;
    if (library == NULL) {
      fprintf(stderr, "%s\n", dlerror());
      check_failures++;
      continue;
    }
    count = check_exports(library, argv[i + 1]);
    CHECK_FOR(argv[i], count > 0);
    printf("%s: %d exports called\n", argv[i], count);
  }
  return check_exit_code();
}

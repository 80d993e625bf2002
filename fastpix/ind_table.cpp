// The index table: the one piece of state the library keeps.
#include <string.h>

#include "fastpix.h"

namespace {

// Zero-filled at load because it lives in .bss; private to the library.
// Cache-line alignment lets the copy run on whole lines.
alignas(64) unsigned char ind_table[FASTPIX_IND_TABLE_SIZE];

}  // namespace

// The result is the table's own address, never memcpy's, even where a client
// interposes a memcpy of its own that returns something else. A compiler
// that knows memcpy as a builtin may return memcpy's result instead, since
// it is the destination: here the copy is no builtin. GCC can say so only for
// the whole file (-fno-builtin-memcpy, see CMakeLists.txt); clang says so for
// this function, which keeps the C library's declaration of memcpy out of the
// debug information, so that it is the same whichever C library's headers
// the build sees.
#if defined(__clang__)
#define COPY_WITHOUT_BUILTIN_MEMCPY __attribute__((no_builtin("memcpy")))
#else
#define COPY_WITHOUT_BUILTIN_MEMCPY
#endif

extern "C" COPY_WITHOUT_BUILTIN_MEMCPY void *MMX_ind_setup_table(const void *source) {
  // memcpy from a null source would fault, and one over the table's own
  // bytes is undefined: neither copies anything.
  if (source == nullptr || source == ind_table) {
    return ind_table;
  }
  memcpy(ind_table, source, sizeof ind_table);
  return ind_table;
}

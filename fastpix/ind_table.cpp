// The index table: the one piece of state the library keeps.
#include <stddef.h>

#include "fastpix.h"

namespace {

// Zero-filled at load because it lives in .bss; private to the library.
// Cache-line alignment lets the copy run on whole lines.
alignas(64) unsigned char ind_table[FASTPIX_IND_TABLE_SIZE];

}  // namespace

// The C library's memcpy, which a client may interpose, under a name of our
// own. A compiler knows memcpy by that name: it may expand the copy inline,
// check it (fortified, with any -D_FORTIFY_SOURCE, however it reaches the
// preprocessor) or return memcpy's result for the table's address. Under
// another name it knows none of that, and <string.h> is not needed. Clang
// still sees the symbol name and is told for this function alone; doing so
// keeps the declaration the same whichever C library the build sees.
extern "C" void *copy_bytes(void *destination, const void *source, size_t size) __asm__("memcpy");
#if defined(__clang__)
#define COPY_WITHOUT_BUILTIN_MEMCPY __attribute__((no_builtin("memcpy")))
#else
#define COPY_WITHOUT_BUILTIN_MEMCPY
#endif

// The result is the table's own address, never memcpy's, even where a client
// interposes a memcpy of its own that returns something else.
extern "C" COPY_WITHOUT_BUILTIN_MEMCPY void *MMX_ind_setup_table(const void *source) {
  // memcpy from a null source would fault, and one over the table's own
  // bytes is undefined: neither copies anything.
  if (source == nullptr || source == ind_table) {
    return ind_table;
  }
  copy_bytes(ind_table, source, sizeof ind_table);
  return ind_table;
}

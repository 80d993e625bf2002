/*
 * libfastpix: image routines that a client binds through libfastpix.so.0.
 *
 * All the routines but MMX_ind_setup_table do no work and return at once.
 * They are declared here without parameters, but a binary client may pass
 * them any arguments: no routine reads its arguments, and on i386 the caller
 * removes them (cdecl), so any argument list is safe.
 *
 * MMX_ind_setup_table stores a copy of the client's index table inside the
 * library.
 */
#ifndef FASTPIX_FASTPIX_H
#define FASTPIX_FASTPIX_H

#ifdef __cplusplus
extern "C" {
#endif

/* Size in bytes of the index table that MMX_ind_setup_table copies. */
#define FASTPIX_IND_TABLE_SIZE 0x40000

/* Routines that return nothing. */
void MMX_addshab_cykl(void);
void MMX_addshab(void);
void MMX_open(void);
void MMX_close(void);
void MMX_open_image(void);
void MMX_close_image(void);
void MMX_scale(void);
void MMX_binarize_16x16(void);

/* Routines that return 0 on every call. */
int MMX_anding(void);
int MMX_scalarUni(void);
int MMX_scalar16(void);
int MMX_scalar36(void);
int MMX_scalar(void);
int MMX_scalar16_(void);
int MMX_scalar_sq(void);

/*
 * Copies the first FASTPIX_IND_TABLE_SIZE bytes at source into the library's
 * index table, replacing all of its contents, and returns the table's
 * address. The caller keeps its block; the library keeps no reference to it.
 * A null source, or the table's own address, copies nothing and leaves the
 * table as it was.
 *
 * Otherwise source must be a readable block of at least
 * FASTPIX_IND_TABLE_SIZE bytes that does not overlap the table; nothing
 * else is tested. The table is zero until the first setup and lasts until
 * the library is unloaded. No lock is taken: callers in several threads
 * must serialise their setups.
 */
void *MMX_ind_setup_table(const void *source);

#ifdef __cplusplus
}
#endif

#endif /* FASTPIX_FASTPIX_H */

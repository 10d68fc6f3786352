/* The Tavmor translation module, libmireld.so.0, for programs in C or C++
 * that embed it: the five functions it exports, and the memory blocks and
 * clipboard they exchange, which libtavmor_platform.so.0 (the module's
 * platform library) provides. Build with
 *
 *     cc prog.c $(pkg-config --cflags --libs tavmor)
 *
 * (the libmireld-dev package). A complete example, translate.c, is in
 * /usr/share/doc/libmireld-dev/examples/.
 *
 * Where things are. The module reads its inflection tables (flex0.dat,
 * armoks.dat, armok.dat) from its own folder, /usr/lib/<triplet>/tavmor/,
 * where links lead to /usr/share/tavmor/; it finds them itself. Its
 * dictionaries it does not find itself: the caller names each by its base
 * path. The general dictionaries are installed with the base
 * /usr/share/tavmor/DIC/gen_ (gen_DR.dic and gen_DR.NDI German to Russian,
 * gen_RD.dic and gen_RD.NDI Russian to German); under another install
 * prefix, PREFIX/share/tavmor/DIC/gen_ (`pkg-config --variable=dictionarydir
 * tavmor` gives the folder). mkdict(1) makes dictionaries of one's own.
 *
 * One context. There is one translation context per process, shared by
 * every thread; the five functions take turns: calls made from several
 * threads at once give the results of the same calls made one after
 * another. Results are 0 for success, else one of the MIRELD_ERROR_ codes
 * below.
 *
 * Text. Line breaks reach the module as CR LF: a lone LF joins the words
 * around it. */
#ifndef TAVMOR_MIRELD_H
#define TAVMOR_MIRELD_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Directions of InitContext. */
#define MIRELD_GERMAN_TO_RUSSIAN 0
#define MIRELD_RUSSIAN_TO_GERMAN 1

/* InitContext options, bits of `options`:
 * - MIRELD_OPTION_CORRESPONDENCES: TranslateMem appends the word
 *   correspondences to a format 1 or 13 result (below); only with
 *   `no_output` 0.
 * - MIRELD_OPTION_ALTERNATIVE_MARKERS: in text results, alternative
 *   translations are bracketed by the characters 3 and 4 instead of "[" and
 *   "]" (only with `alternatives` nonzero).
 * - the low 16 bits also choose the markup RTF results show alternatives
 *   and untranslated words with.
 * - MIRELD_OPTION_REPORT_TABLES: a context opened without its inflection
 *   tables (missing or damaged; it then translates word by word: German
 *   words keep their dictionary form, Russian words stay untranslated)
 *   gives MIRELD_RESULT_TABLES_MISSING instead of 0, with the context open.
 * Any bit set makes the first such InitContext list the installed fonts. */
#define MIRELD_OPTION_CORRESPONDENCES 0x0001u
#define MIRELD_OPTION_ALTERNATIVE_MARKERS 0x0002u
#define MIRELD_OPTION_REPORT_TABLES 0x10000u

/* Results. The translate functions give 0x1001, 0x1003-0x100C and
 * 0x1030-0x1037; InitContext gives 0x1002, 0x1005, 0x100C, 0x1010-0x1047
 * and 0x1050. "n" is the number of dictionaries before the failing one in
 * the list (0 for the first). */
#define MIRELD_OK 0
/* Not given by this module: a user-dictionary slot it never opens. */
#define MIRELD_ERROR_USER_INDEX_MISSING 0x1001
/* InitContext: the dictionary list is empty (its first string is). */
#define MIRELD_ERROR_NO_DICTIONARIES 0x1002
/* TranslateFile: the source file cannot be opened. */
#define MIRELD_ERROR_SOURCE_OPEN 0x1003
/* TranslateFile: the target file cannot be created. */
#define MIRELD_ERROR_TARGET_CREATE 0x1004
/* Memory: a block or buffer cannot be allocated; TranslateMem: the input
 * block is NULL; TranslateClipboard: the clipboard's data cannot be read. */
#define MIRELD_ERROR_NO_MEMORY 0x1005
/* RTF: the driver's second input stream cannot be made. */
#define MIRELD_ERROR_AUXILIARY_STREAM 0x1006
/* TranslateClipboard: another thread has the clipboard open. */
#define MIRELD_ERROR_CLIPBOARD_BUSY 0x1007
/* TranslateClipboard: the clipboard holds nothing of the format, or HTML
 * without a readable "HTML Format" header. */
#define MIRELD_ERROR_CLIPBOARD_EMPTY 0x1008
/* Not given by this module: a user-dictionary slot it never opens. */
#define MIRELD_ERROR_USER_DICTIONARY 0x1009
/* A translate function without an open context (none opened, closed, or
 * the last InitContext failed). */
#define MIRELD_ERROR_NO_CONTEXT 0x100A
/* The format is none of 1, 13 and the registered RTF and HTML formats; the
 * output handle is left untouched. */
#define MIRELD_ERROR_BAD_FORMAT 0x100B
/* An internal fault (a damaged dictionary index page among them) ended the
 * call; a translate call leaves the context open, InitContext leaves none.
 * Also a call made from inside the progress callback, which is refused. */
#define MIRELD_ERROR_INTERNAL 0x100C
/* Dictionary n+1 (InitContext: the context is not opened):
 * 0x1010 + n: its .dic file refuses access (permissions);
 * 0x1020 + n: its .NDI index cannot be opened or read into memory;
 * 0x1030 + n: its .dic (.grd) file cannot be opened, for InitContext, or,
 *             for a translate function, the system failed to read it during
 *             the run (nothing is handed over, the context stays open);
 * 0x1040 + n: its index cannot be locked (another process holds it; pass
 *             no_index_lock 1 to read it unlocked). */
#define MIRELD_ERROR_DICTIONARY_ACCESS 0x1010
#define MIRELD_ERROR_DICTIONARY_INDEX 0x1020
#define MIRELD_ERROR_DICTIONARY_OPEN 0x1030
#define MIRELD_ERROR_DICTIONARY_LOCK 0x1040
/* InitContext with MIRELD_OPTION_REPORT_TABLES: the context is open, but
 * without its inflection tables. */
#define MIRELD_RESULT_TABLES_MISSING 0x1050

/* Document formats (clipboard format numbers), the same format out as in:
 * - MIRELD_FORMAT_TEXT: 8-bit text ending in a zero byte. Its code page
 *   depends on the direction. German to Russian: German in Windows-1252
 *   in, Russian in Windows-1251 out. Russian to German: Russian in
 *   Windows-1251 in, German out in Windows-1252 except for the umlauts and
 *   sharp s, which come out as their code page 437 bytes (Ä 0x8E, Ö 0x99,
 *   Ü 0x9A, ä 0x84, ö 0x94, ü 0x81, ß 0xE1). A word or sign left as it was
 *   keeps its input bytes ("Café 5 €" German to Russian gives the bytes
 *   0xE9 and 0x80 back, which Windows-1251 reads as "й" and "Ђ"). Use
 *   UTF-16 where that matters.
 * - MIRELD_FORMAT_UNICODE_TEXT: UTF-16 little-endian text without a
 *   byte-order mark, ending in a zero unit; any character survives (one the
 *   module does not translate comes out unchanged).
 * - RTF and HTML documents: the numbers RegisterClipboardFormatA("Rich
 *   Text Format") and RegisterClipboardFormatA("HTML Format") give; the
 *   document's own declarations say its character set. */
#define MIRELD_FORMAT_TEXT 1u
#define MIRELD_FORMAT_UNICODE_TEXT 13u

/* Progress: the percent of the input consumed so far, called now and then
 * inside a translate call on the calling thread. The result is ignored (the
 * translation does not stop). It must not call the module: such a call is
 * refused with MIRELD_ERROR_INTERNAL (CloseContext gives 0). */
typedef int32_t (*MireldProgressCallback)(int32_t percent);

/* A movable memory block of libtavmor_platform.so.0. */
typedef struct TavmorGlobalBlock* MireldBlock;

/* Opens the one context, closing an open one first (also when the new one
 * then fails: a failure leaves no context open).
 * - direction: MIRELD_GERMAN_TO_RUSSIAN or MIRELD_RUSSIAN_TO_GERMAN.
 * - dictionaries: base paths, each ending in a zero byte, one after
 *   another, ended by an empty string (so two zero bytes end the list):
 *   "/home/me/mine_\0/usr/share/tavmor/DIC/gen_\0\0". The module appends
 *   "DR.dic" and "DR.NDI" ("RD..." Russian to German; ".grd" for a base
 *   whose name ends in "gram" and one more character). The first eight are
 *   opened; a word is looked up in list order, so one's own dictionaries
 *   go before the general one. Paths are bytes, as the file system takes
 *   them; at most 255 each.
 * - special_slot: no effect; pass 0.
 * - alternatives: nonzero shows a word's further translations beside the
 *   first, in brackets (or the markers of MIRELD_OPTION_ALTERNATIVE_MARKERS).
 * - no_output: nonzero translates without handing a result over (the
 *   output handle is left as it was; TranslateClipboard puts nothing back).
 * - options: the MIRELD_OPTION_ bits.
 * - progress: NULL, or the callback of every later translate call.
 * - no_index_lock: 0 locks each dictionary index while it is read into
 *   memory (a lock another process holds gives 0x1040 + n); 1 reads it
 *   without a lock.
 * Result: 0 (or MIRELD_RESULT_TABLES_MISSING) with the context open; else
 * 0x1002, 0x1005, 0x100C or 0x1010-0x1047, with none open. */
int32_t InitContext(uint8_t direction, const char* dictionaries, uint8_t special_slot, uint8_t alternatives,
                    uint8_t no_output, uint32_t options, MireldProgressCallback progress, uint8_t no_index_lock);

/* Closes the context (nothing happens without one). 1, or 0 for a call
 * from the progress callback, which closes nothing. */
uint8_t CloseContext(void);

/* Translates the document in `input`, a block the caller keeps and frees:
 * the text of the format, with its ending zero (two zero bytes for
 * UTF-16, RTF and HTML); the block may be larger. On success, *output
 * receives a new movable block that the caller owns and frees with
 * GlobalFree: the translation in the same format, then
 * - format 1: one zero byte; format 13: one zero unit;
 * - with MIRELD_OPTION_CORRESPONDENCES, after that zero: the source and the
 *   target run tables, each an unsigned 16-bit count and that many records
 *   of three little-endian int32 (start, length, id; equal ids correspond);
 *   then two zero bytes;
 * - RTF and HTML: the document, then two zero bytes.
 * The block may be larger than its content: read up to the zero. *output
 * is set to NULL first (what it held is not freed) and stays NULL on any
 * failure; a NULL `output`, or a result block that cannot grow, gives
 * 0x1005. Results: 0, 0x1005, 0x1006, 0x100A, 0x100B, 0x100C, 0x1030 + n. */
int32_t TranslateMem(uint32_t format, MireldBlock input, MireldBlock* output);

/* Translates the file `source` into the file `target`, in the same format;
 * names of at most 259 bytes, no word correspondences. The translation is
 * written beside `target` and renamed over it at the end, so a failure
 * leaves `target` as it was; `target` naming `source` gives 0x1004. Results: 0, 0x1003, 0x1004, 0x1005, 0x1006, 0x100A,
 * 0x100B, 0x100C, 0x1030 + n. */
int32_t TranslateFile(uint32_t format, const char* source, const char* target);

/* Translates what the process's clipboard (below) holds in `format` and
 * puts the translation back on it in its place. Results: 0, 0x1005,
 * 0x1006, 0x1007, 0x1008, 0x100A, 0x100B, 0x100C, 0x1030 + n. */
int32_t TranslateClipboard(uint32_t format);

/* Memory blocks, from libtavmor_platform.so.0, in the manner of the
 * Windows functions of these names. GlobalAlloc gives NULL when it cannot
 * allocate; GlobalLock gives the block's bytes (NULL for a freed block) and
 * GlobalUnlock ends the lock (0 once no lock is left); GlobalSize gives the
 * block's size in bytes; GlobalFree gives NULL once the block is freed. */
#define MIRELD_BLOCK_MOVEABLE 0x0002u
#define MIRELD_BLOCK_ZEROINIT 0x0040u
MireldBlock GlobalAlloc(unsigned int flags, size_t bytes);
void* GlobalLock(MireldBlock block);
int GlobalUnlock(MireldBlock block);
size_t GlobalSize(MireldBlock block);
MireldBlock GlobalFree(MireldBlock block);

/* The process's clipboard, from libtavmor_platform.so.0: one per process,
 * not the desktop's. A thread opens it (1; 0 while another thread has it
 * open), puts a block on it as a format (the block is the clipboard's from
 * then on) or reads one (it stays the clipboard's), and closes it. The
 * `owner` is not used; pass NULL. RegisterClipboardFormatA gives the
 * number of a format name (the same number for the same name). */
unsigned int RegisterClipboardFormatA(const char* name);
int OpenClipboard(void* owner);
int EmptyClipboard(void);
MireldBlock SetClipboardData(unsigned int format, MireldBlock block);
MireldBlock GetClipboardData(unsigned int format);
int CloseClipboard(void);

#ifdef __cplusplus
}
#endif

#endif

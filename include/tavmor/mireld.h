/* The Tavmor translation module, libmireld.so, for programs in C or C++
 * that embed it: the five functions it exports and the memory blocks
 * TranslateMem exchanges, which libtavmor_platform.so (beside the module)
 * provides. Build with: cc prog.c $(pkg-config --cflags --libs tavmor-mireld)
 *
 * There is one translation context per process, shared by every thread; the
 * functions take turns. The module reads its dictionaries and inflection
 * tables from its own folder. Results are error codes, 0 for success.
 *
 * Line breaks in text reach the module as CR LF: a lone LF joins the words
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

/* InitContext options: bit 0 word correspondences, bit 1 alternative
 * markers, the low 16 bits RTF markup. With MIRELD_OPTION_REPORT_TABLES,
 * a context opened without its inflection tables (it then translates word
 * by word) gives MIRELD_RESULT_TABLES_MISSING instead of 0. */
#define MIRELD_OPTION_REPORT_TABLES 0x10000u
#define MIRELD_RESULT_TABLES_MISSING 0x1050

/* Document formats: 8-bit text and UTF-16 little-endian text (what
 * mireld-translate sends for text). RTF and HTML documents use the numbers
 * RegisterClipboardFormatA("Rich Text Format") and ("HTML Format") give. */
#define MIRELD_FORMAT_TEXT 1u
#define MIRELD_FORMAT_UNICODE_TEXT 13u

/* Progress: percent of the input consumed. It runs inside a translate call
 * and must not call the module. */
typedef int32_t (*MireldProgressCallback)(int32_t percent);

/* A movable memory block of libtavmor_platform.so. */
typedef struct TavmorGlobalBlock* MireldBlock;

/* Opens the one context. `dictionaries` holds zero-terminated base paths
 * ("/path/gen_" for gen_DR.dic and gen_DR.NDI) one after another, ended by
 * an empty string; the first eight are used. */
int32_t InitContext(uint8_t direction, const char* dictionaries, uint8_t special_slot, uint8_t alternatives,
                    uint8_t no_output, uint32_t options, MireldProgressCallback progress, uint8_t no_index_lock);
/* Closes the context; false only for a call from the progress callback. */
uint8_t CloseContext(void);
/* Translates the document in `input`, which ends in two zero bytes; the
 * module allocates the result block, which the caller frees. A dictionary
 * whose entry file the system fails to read ends the translation with
 * 0x1030 + n, n the number of dictionaries before it in the list (as
 * InitContext names one it cannot open), and nothing is handed over. */
int32_t TranslateMem(uint32_t format, MireldBlock input, MireldBlock* output);
int32_t TranslateFile(uint32_t format, const char* source, const char* target);
int32_t TranslateClipboard(uint32_t format);

/* Memory blocks, from libtavmor_platform.so. */
#define MIRELD_BLOCK_MOVEABLE 0x0002u
MireldBlock GlobalAlloc(unsigned int flags, size_t bytes);
void* GlobalLock(MireldBlock block);
int GlobalUnlock(MireldBlock block);
size_t GlobalSize(MireldBlock block);
MireldBlock GlobalFree(MireldBlock block);
unsigned int RegisterClipboardFormatA(const char* name);

#ifdef __cplusplus
}
#endif

#endif

/*
 * Looks up the gender of a German noun in the general dictionary; the loaded object is handed out
 * as a shared_ptr to const. LoadFrom fills one slot of a dictionary set with the "DIC/gen_" files
 * of a folder and returns null on failure. Gender searches that slot under a mutex, because every
 * lookup goes through the one shared set.
 */
#include "engine/dictionaries/server/general_noun_genders.h"

#include <array>

#include "dictfile/dict_entry.h"
#include "dictfile/internal_error.h"

namespace engine::dictserver {

GeneralNounGenders::GeneralNounGenders() { mireld::InitDictSet(set_); }

GeneralNounGenders::~GeneralNounGenders() { mireld::CloseDictSet(set_); }

std::shared_ptr<const GeneralNounGenders> GeneralNounGenders::LoadFrom(const std::string& folder) {
  auto genders = std::make_shared<GeneralNounGenders>();
  mireld::TDictSet& set = genders->set_;
  // Every failure returns null; the destructor still closes the set.
  if (!mireld::AllocateEntryBuffer(set)) return nullptr;
  set.Direction = mireld::kGermanSource;
  // The index copied without a lock: the general dictionary is only read.
  if (mireld::OpenDictionarySlot(set.Slot(1), folder + "DIC/gen_", mireld::kGermanSource, true) != 0) return nullptr;
  set.Count = 1;
  return genders;
}

std::uint8_t GeneralNounGenders::Gender(std::string_view word) const {
  if (word.empty()) return 0;
  std::lock_guard<std::mutex> guard(lock_);
  std::array<std::uint32_t, mireld::kLookupResults> found{};
  try {
    const std::uint8_t count = mireld::LookupInSlot(set_, word, 1, found.data());
    for (std::uint8_t i = 0; i < count; ++i) {
      // A hit is used only when its top byte equals the word's length; its low 24 bits go to
      // ReadEntry.
      if ((found[i] >> 24) != word.size() || mireld::ReadEntry(set_, found[i] & 0xFFFFFF, 1) != 0) continue;
      mireld::TDictEntry entry;
      while (mireld::FirstEntryItem(set_, entry) == 0) {
        const mireld::TDictComponent& head = entry.Component(1);
        const std::uint8_t gender = head.ClassByte;
        // Only a noun head that matches the word exactly and has class byte '1', '3' or '4'
        // counts. The first such item wins; otherwise the result is 0.
        if (head.PosLetter == 'n' && head.Word.view() == word && (gender == '1' || gender == '3' || gender == '4')) {
          return gender;
        }
      }
    }
  } catch (const mireld::InternalError&) {
    // An unreadable record or index page: no gender from it.
    return 0;
  }
  return 0;
}

}  // namespace engine::dictserver

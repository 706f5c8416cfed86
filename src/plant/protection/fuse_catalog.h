// The fuse types the fuse windows offer, with the fuse links each type takes, their pictures
// and their four description texts. Index 0 of the type list is the manual entry of an
// unknown fuse, index 11 the empty entry (no fuse).
#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

namespace zaryanka::fuses {

struct FuseType {
    const char* item;  // the type list's text, exactly
    int ratedCurrent;  // A
    const char* fusePicture;
    const char* linkPicture;
    std::array<int, 6> links;  // A, list order; 0 is an empty entry
    const char* linkItem10;    // the one link text that differs (ПРС-10's 10 A), or nullptr
    std::array<const char*, 4> descriptions;  // Label38, Label41, Label42, Label43
};

inline constexpr int kManualType = 0;
inline constexpr int kFirstType = 1;
inline constexpr int kLastType = 10;
inline constexpr int kEmptyType = 11;
inline constexpr int kLinkCount = 6;

// The catalog's types by list index 1 ... 10 (element 0 is ПФ-2).
std::span<const FuseType> types();
// The type of a list index, or nullptr for the manual entry, the empty entry and no selection.
const FuseType* typeAt(int listIndex);

// The twelve items of the type list.
std::vector<std::string> typeItems();
// The six items a type writes into the link list.
std::vector<std::string> linkItems(const FuseType& type);
// The link list as the window is created with it.
std::vector<std::string> initialLinkItems();

// "Плав.вставка   (Iпл.вст=80 А)"; an empty entry is one blank.
std::string linkItem(int rating);

inline constexpr const char* kManualLinkItem = "Другая плавкая вставка";
inline constexpr const char* kNoFuseDescription = "Предохранитель не выбран";
inline constexpr const char* kEmptyFusePicture = "Pr.jpg";
inline constexpr const char* kEmptyLinkPicture = "Pl.jpg";
inline constexpr const char* kUnknownFusePicture = "PPneiz.jpg";
inline constexpr const char* kUnknownLinkPicture = "PVneiz.jpg";

}  // namespace zaryanka::fuses

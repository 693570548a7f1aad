#pragma once

#include "Bench.h"

#include <QDate>

/// A firm after two busy years, the same at every filling. Its books balance, and every card has free pieces.
namespace largeFirm {

inline constexpr int cards = 5'000;
inline constexpr int customers = 2'000;
inline constexpr int branches = 5'000;
inline constexpr int rentalDocuments = 100'000;
inline constexpr int movements = 1'000'000;
inline constexpr int journalRows = 200'000;
/// The cards are spread over groups of this many, which charge no handling.
inline constexpr int cardsOfGroup = 250;
/// Another firm made the same way has this many branches, and as many fewer customers, documents and journal rows.
inline constexpr int fewerBranches = 500;

inline constexpr QDate firstDay = QDate::fromJulianDay(2'459'581); ///< 1 January 2022
inline constexpr int days = 730;

struct Branch {
    const char* customer;
    const char* code;
    int cards;
    int movements;
};

inline constexpr Branch bigBranch{"0000002", "001", 200, 5'000};
/// The others are about as small.
inline constexpr Branch smallBranch{"0000002", "002", 20, 200};

/// The number of a card, from 0 to `cards` - 1. Each is a stock item with the variant "01".
QString card(int index);
/// The code of a group, from 0.
QString groupOf(int index);

inline constexpr auto alias = "firm";

/// Made and audited at the first call, and kept from then on, with whatever benchmarks have posted to it.
db::Settings database(const bench::Site& site);
/// The firm of `fewerBranches`, made and audited at the first call.
db::Settings fewerBranchesFirm(const bench::Site& site);
/// A firm that has nothing but the small branch of the large one, made from it at the first call.
db::Settings smallBranchAlone(const bench::Site& site);

} // namespace largeFirm

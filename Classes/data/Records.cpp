/*
 * Lets callers reach the numbered fields of a record by index, while the fields themselves stay
 * separate members that the schema can map to columns. Three tables of member pointers turn an
 * index into a field, and the accessors apply them to the record at hand.
 */
#include "Classes/data/Records.h"

namespace {

constexpr std::array eventFlags{&Info::event1Flg,  &Info::event2Flg,  &Info::event3Flg,  &Info::event4Flg,
                                &Info::event5Flg,  &Info::event6Flg,  &Info::event7Flg,  &Info::event8Flg,
                                &Info::event9Flg,  &Info::event10Flg, &Info::event11Flg, &Info::event12Flg,
                                &Info::event13Flg, &Info::event14Flg, &Info::event15Flg};
// The position in the list is the slot index, so the order must follow the field numbers.
constexpr std::array bukiSlots{&Soubi::buki1MotimonoId, &Soubi::buki2MotimonoId, &Soubi::buki3MotimonoId,
                               &Soubi::buki4MotimonoId, &Soubi::buki5MotimonoId};
constexpr std::array bouguSlots{&Soubi::bougu1MotimonoId, &Soubi::bougu2MotimonoId, &Soubi::bougu3MotimonoId,
                                &Soubi::bougu4MotimonoId, &Soubi::bougu5MotimonoId};

}  // namespace

// Events count from 1 and the array from 0, so event 15 is entry 14. Numbers 0 and 16 both make
// `at` throw `std::out_of_range`, because 0 - 1 wraps to a huge index.
EventState& Info::eventFlg(int number) {
    return this->*eventFlags.at(number - 1);
}

EventState Info::eventFlg(int number) const {
    return this->*eventFlags.at(number - 1);
}

// Indices 0 to 4 are accepted, whatever `Info::bukiSu` says is usable; 5 throws
// `std::out_of_range`.
int& Soubi::buki(int index) {
    return this->*bukiSlots.at(index);
}

int Soubi::buki(int index) const {
    return this->*bukiSlots.at(index);
}

int& Soubi::bougu(int index) {
    return this->*bouguSlots.at(index);
}

int Soubi::bougu(int index) const {
    return this->*bouguSlots.at(index);
}

// Expects a real id. Since 0 marks an empty slot, passing 0 gives true as soon as one slot is
// free. The buddy's slot is not looked at.
bool Soubi::isWorn(int motimonoId) const {
    for (int index = 0; index < slotCount; ++index) {
        if (buki(index) == motimonoId || bougu(index) == motimonoId) return true;
    }
    return false;
}

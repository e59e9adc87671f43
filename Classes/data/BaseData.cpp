/*
 * Holds the one BaseData object; reset overwrites it in place, so pointers from shared() stay
 * valid.
 */
#include "Classes/data/BaseData.h"

BaseData BaseData::dm_Singleton;

BaseData* BaseData::shared() {
    return &dm_Singleton;
}

void BaseData::reset() {
    dm_Singleton = BaseData();
}

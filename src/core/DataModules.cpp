/*
 * Each module takes over the global pointer of its kind and puts the previous one back when it is
 * destroyed, so lifetimes must nest.
 */
#include "core/DataModules.h"

#include <utility>

TData::TData() : previous_(std::exchange(Data, this)) {}

TData::~TData() {
    Data = previous_;
}

TDataPujc::TDataPujc(Station& station) : database(station.database), previous_(std::exchange(DataPujc, this)) {}

TDataPujc::~TDataPujc() {
    DataPujc = previous_;
}

TDataVol::TDataVol(Station& station)
    : ffFakVolHla(station.database), ffFakVolPol(station.database), previous_(std::exchange(DataVol, this)) {}

TDataVol::~TDataVol() {
    DataVol = previous_;
}

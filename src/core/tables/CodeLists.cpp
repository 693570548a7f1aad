/*
 * Binds each code list to a fixed table name ending in 0000. No name here passes through
 * db::perShop, as those of the bookings and the counters do. The spelling varies in case, SDR0000
 * beside Svr0000, and is the name under which an existing table is sought.
 */
#include "core/tables/CodeLists.h"

SortiDruh::SortiDruh(db::Database& database) : Table(database, "SDR0000") {}

SortiSkup::SortiSkup(db::Database& database) : Table(database, "SSK0000") {}

SortiPodSkp::SortiPodSkp(db::Database& database) : Table(database, "SPK0000") {}

SortiVyrobce::SortiVyrobce(db::Database& database) : Table(database, "Svr0000") {}

MjeJed::MjeJed(db::Database& database) : Table(database, "Mje0000") {}

FormaUhrady::FormaUhrady(db::Database& database) : Table(database, "Fuh0000") {}

FormaDopravy::FormaDopravy(db::Database& database) : Table(database, "FDO0000") {}

TypOdberatele::TypOdberatele(db::Database& database) : Table(database, "Esk0000") {}

TypSlevOdb::TypSlevOdb(db::Database& database) : Table(database, "ESL0000") {}

TypVydeje::TypVydeje(db::Database& database) : Table(database, "Typ0000") {}

InveTyp::InveTyp(db::Database& database) : Table(database, "Int0000") {}

TypPlatby::TypPlatby(db::Database& database) : Table(database, "Bpt0000") {}

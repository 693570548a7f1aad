#pragma once

#include "core/Configuration.h"
#include "platform/db/Database.h"

#include <QByteArray>

/// Who is logged in; empty until the login.
struct User {
    QString code;     ///< USR_KOD
    QString login;    ///< USR_LNA
    QString name;     ///< USR_NAC
    QString initials; ///< USR_INI: stamped on documents and journal rows
    QString group;    ///< USR_GRP
    QString phone;    ///< USR_TEL; known only after a login with a password
    QString email;    ///< USR_EML; likewise
};

/// One running copy of the program: its connection, its settings and its user.
struct Station {
    db::Database database;
    Configuration configuration;
    User user;

    /// The network address, which owns the station's record locks.
    QString address;
    /// The current warehouse: the shop number, until the user switches to another.
    QString warehouse;
    /// The content of the picture file printed on documents; empty when there is none.
    QByteArray logo;
    /// While an import runs: no second one starts, and the delivery window leaves its lines alone.
    bool importRunning = false;
};

/// One import at a time: holds the station's `importRunning` while it lives, unless another import holds it already.
class ImportRun {
public:
    explicit ImportRun(Station& station) : station_(station.importRunning ? nullptr : &station) {
        if (station_) station_->importRunning = true;
    }
    ~ImportRun() {
        if (station_) station_->importRunning = false;
    }
    ImportRun(const ImportRun&) = delete;
    ImportRun& operator=(const ImportRun&) = delete;

    /// False while another import runs.
    bool isStarted() const { return station_ != nullptr; }

private:
    Station* const station_;
};

#pragma once

#include <QDate>

/// Both days belong to it. One that ends before it begins is empty.
struct Period {
    QDate from;
    QDate to;

    bool contains(QDate day) const { return from <= day && day <= to; }
};

#include "platform/files/CompoundFile.h"

#include <algorithm>

namespace files {
namespace {

constexpr quint32 sectorSize = 512;
constexpr quint32 linksPerSector = sectorSize / 4;
constexpr quint32 linksInHeader = 109;
/// A shorter stream would have to live in a second, finer allocation table.
constexpr quint32 shortestPlainStream = 4096;

// What an allocation table says of a sector that links to no other.
constexpr quint32 masterSector = 0xFFFFFFFC;
constexpr quint32 tableSector = 0xFFFFFFFD;
constexpr quint32 endOfChain = 0xFFFFFFFE;
constexpr quint32 unused = 0xFFFFFFFF;

enum class Entry : quint8 { Unused = 0, Stream = 2, Root = 5 };

quint32 groupsOf(quint32 size, quint32 count) {
    return (count + size - 1) / size;
}

/// The sectors in their order: the stream, the directory, the allocation table, and the master table, which lists
/// those sectors of the allocation table that the header has no room for.
struct Sectors {
    explicit Sectors(quint32 streamSize) : stream(groupsOf(sectorSize, streamSize)) {
        while (table * linksPerSector < total()) {
            ++table;
            master = table > linksInHeader ? groupsOf(linksPerSector - 1, table - linksInHeader) : 0;
        }
    }

    quint32 directory() const { return stream; }
    quint32 firstTable() const { return directory() + 1; }
    quint32 firstMaster() const { return firstTable() + table; }
    quint32 total() const { return firstMaster() + master; }
    quint32 tableSectorAt(quint32 index) const { return index < table ? firstTable() + index : unused; }

    quint32 linkOf(quint32 sector) const {
        if (sector + 1 < stream) return sector + 1;
        if (sector < firstTable()) return endOfChain;
        if (sector < firstMaster()) return tableSector;
        return sector < total() ? masterSector : unused;
    }

    quint32 stream;
    quint32 table = 0;
    quint32 master = 0;
};

void writeHeader(LittleEndian& file, const Sectors& sectors) {
    file.raw(QByteArray::fromHex("D0CF11E0A1B11AE1")).zeros(16);
    file.u16(0x3E).u16(3).u16(0xFFFE); // version and byte order
    file.u16(9).u16(6).zeros(10);      // sectors of 2^9 bytes, short ones of 2^6
    file.u32(sectors.table).u32(sectors.directory()).u32(0).u32(shortestPlainStream).u32(endOfChain).u32(0);
    file.u32(sectors.master ? sectors.firstMaster() : endOfChain).u32(sectors.master);
    for (quint32 index = 0; index < linksInHeader; ++index)
        file.u32(sectors.tableSectorAt(index));
}

void writeEntry(LittleEndian& file, Entry kind, const QString& name, quint32 child, quint32 start, quint32 size) {
    constexpr int nameRoom = 32;
    const bool isUsed = kind != Entry::Unused;
    file.utf16(name.leftJustified(nameRoom, QChar(0))).u16(isUsed ? 2 * (name.size() + 1) : 0);
    file.u8(quint8(kind)).u8(isUsed).u32(unused).u32(unused).u32(child); // a black node without siblings
    file.zeros(36).u32(start).u32(size).u32(0);
}

void writeTables(LittleEndian& file, const Sectors& sectors) {
    for (quint32 sector = 0; sector < sectors.table * linksPerSector; ++sector)
        file.u32(sectors.linkOf(sector));
    quint32 listed = linksInHeader;
    for (quint32 sector = sectors.firstMaster(); sector < sectors.total(); ++sector) {
        for (quint32 link = 1; link < linksPerSector; ++link)
            file.u32(sectors.tableSectorAt(listed++));
        file.u32(sector + 1 < sectors.total() ? sector + 1 : endOfChain);
    }
}

} // namespace

QByteArray compoundFile(const QString& streamName, QByteArray stream) {
    const Sectors sectors(std::max<quint32>(stream.size(), shortestPlainStream));
    stream = stream.leftJustified(sectors.stream * sectorSize, 0);

    LittleEndian file;
    writeHeader(file, sectors);
    file.raw(stream);
    writeEntry(file, Entry::Root, "Root Entry", 1, endOfChain, 0);
    writeEntry(file, Entry::Stream, streamName, unused, 0, stream.size());
    writeEntry(file, Entry::Unused, {}, unused, 0, 0);
    writeEntry(file, Entry::Unused, {}, unused, 0, 0);
    writeTables(file, sectors);
    return file.bytes;
}

} // namespace files

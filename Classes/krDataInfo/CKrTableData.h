// The loading procedure every table shares: open, check the header, read rows in full and file
// them by the table's key rule. A table supplies its schema and what one row files.
#pragma once

#include "engine/Containers.h"
#include "krDataInfo/CKrData.h"
#include "krDataInfo/KrdSchema.h"

#include <cstdint>
#include <string>
#include <vector>

class CSPDFileIO;
class KrdRow;

// A new record or container held by a strong handle (no autorelease involved).
template <class T>
engine::RefPtr<T> KrNew() {
    return engine::RefPtr<T>::adopt(new T());
}

class CKrTableData : public CKrData {
public:
    ~CKrTableData() override;

    bool Load() override;
    void Unload() override;
    // Loads from the bytes of a table file instead of the resource (tests and the fuzz target).
    bool LoadFromMemory(std::vector<std::uint8_t> bytes);

    // The record dictionary, null until Load created it; callers walk it to visit every entry.
    engine::IntDictionary* getInfo() const { return m_pInfo.get(); }
    std::size_t Count() const { return m_pInfo ? m_pInfo->count() : 0; }


protected:
    explicit CKrTableData(const krd::TableSchema& schema) : m_schema(schema) {}

    // Called before the first row and after the last; grouped tables drop their open records here.
    virtual void ForgetOpenRecords() {}
    // Files one fully read row.
    virtual void FileRow(const KrdRow& row) = 0;

    template <class T>
    T* Find(int key) const {
        return m_pInfo ? m_pInfo->getAs<T>(key) : nullptr;
    }

    // Clears a resource name that is absolute or climbs out of the resource root, with a log line.
    void RefuseUnsafeName(std::string& name, int key, const char* field) const;
    // The key of a grouped row opened by |id|; 0 (no group, logged) for INT_MIN, whose absolute value overflows.
    int AbsoluteGroupKey(int id) const;

    // Upgrade tables: a nonzero id opens a new entry (with an empty level array) under |id|,
    // replacing one filed there; returns the open entry, null before the first one.
    template <class Entry, class Fill>
    Entry* OpenAbsoluteGroup(int id, engine::RefPtr<Entry>& open, Fill&& fill) {
        if (id != 0) {
            const int key = AbsoluteGroupKey(id);
            if (key == 0) {
                open.reset();
                return nullptr;
            }
            open = KrNew<Entry>();
            open->m_iId = key;
            open->m_pLevels = KrNew<engine::Array>();
            fill(*open);
            m_pInfo->set(key, open.get());
        }
        return open.get();
    }

    const krd::TableSchema& m_schema;
    engine::RefPtr<engine::IntDictionary> m_pInfo;

private:
    bool Guarded(CSPDFileIO& reader, bool opened);
    bool ReadRows(CSPDFileIO& reader);
};

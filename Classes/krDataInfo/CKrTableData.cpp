// The shared table loading procedure.
#include "krDataInfo/CKrTableData.h"

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "krDataInfo/CSPDFileIO.h"
#include "krDataInfo/KrdRow.h"

#include <climits>
#include <new>

// Loads a table from a resource or from bytes in memory: both paths go through Guarded, which
// calls ReadRows, which hands each complete row to the subclass's FileRow. The record dictionary
// is built anew only once the header has been accepted, so earlier records survive a file that
// fails to open or has the wrong format. Load returns false only when memory runs out while rows
// are read.
CKrTableData::~CKrTableData() {
    CKrTableData::Unload();
}

void CKrTableData::Unload() {
    m_pInfo.reset();
}

bool CKrTableData::Load() {
    const std::string relative(m_schema.file);
    std::string path = engine::FileUtils::getInstance().fullPathForFilename(relative);
    // With no resolved path the relative name is tried as it stands, which also gives the log a
    // name to show.
    if (path.empty()) path = relative;
    engine::Log::info("%s", path.c_str());
    CSPDFileIO reader;
    const double size = reader.openFile(path);
    if (size == -9) {
        engine::Log::error("%.*s::Load() file open error!\n", static_cast<int>(m_schema.messageName.size()),
                           m_schema.messageName.data());
    }
    return Guarded(reader, size > 0);
}

bool CKrTableData::LoadFromMemory(std::vector<std::uint8_t> bytes) {
    CSPDFileIO reader;
    reader.openBytes(std::move(bytes));
    return Guarded(reader, reader.getSize() > 0);
}

bool CKrTableData::Guarded(CSPDFileIO& reader, bool opened) {
    if (!opened) return true;
    // Integer holders created while loading are autoreleased; drain them before returning.
    engine::AutoreleasePool::Scope scope;
    try {
        return ReadRows(reader);
    } catch (const std::bad_alloc&) {
        ForgetOpenRecords();
        // Unload is virtual, so containers a subclass releases in its override go too, and no
        // half-filled table remains.
        Unload();
        return false;
    }
}

bool CKrTableData::ReadRows(CSPDFileIO& reader) {
    if (reader.getHead() != std::string_view(krd::kMagic, sizeof krd::kMagic)) {
        engine::Log::error("%.*s::Load() wrong file format!\n", static_cast<int>(m_schema.messageName.size()),
                           m_schema.messageName.data());
        return true;
    }
    // The string after the header is not used, but has to be read so that the first row starts at
    // the right byte.
    reader.getString();
    if (reader.isOverrun()) return true;

    m_pInfo = KrNew<engine::IntDictionary>();
    ForgetOpenRecords();
    KrdRow row(m_schema);
    while (!reader.isAtEnd()) {
        if (!row.read(reader)) {
            engine::Log::warn("%.*s::Load() row cut at byte %d dropped", static_cast<int>(m_schema.messageName.size()),
                              m_schema.messageName.data(), reader.getFilePoint());
            // Rows filed before the cut are kept, and the load still counts as successful.
            break;
        }
        FileRow(row);
    }
    ForgetOpenRecords();
    return true;
}

void CKrTableData::RefuseUnsafeName(std::string& name, int key, const char* field) const {
    if (name.empty() || engine::FileUtils::isSafeRelativeName(name)) return;
    engine::Log::error("%.*s: row %d field %s refused resource name \"%s\" (outside the resource root)",
                       static_cast<int>(m_schema.messageName.size()), m_schema.messageName.data(), key, field,
                       name.c_str());
    name.clear();
}

int CKrTableData::AbsoluteGroupKey(int id) const {
    if (id == INT_MIN) {
        engine::Log::error("%.*s: group id %d has no absolute value; rows up to the next group are dropped",
                           static_cast<int>(m_schema.messageName.size()), m_schema.messageName.data(), id);
        return 0;
    }
    // Ids 7 and -7 give the same key, 7.
    return id < 0 ? -id : id;
}

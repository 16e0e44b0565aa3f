// Base of every table object: load once from its file, unload to empty.
#pragma once

class CKrData {
public:
    virtual ~CKrData() = default;
    // Builds the table from its file; false only when memory runs out.
    virtual bool Load() { return true; }
    // Destroys every record, leaving the table empty.
    virtual void Unload() {}
};

// One row (or column) of a TableView; the table sets its index and position.
#pragma once

#include "engine/Node.h"

namespace engine {

class TableViewCell : public Node {
public:
    static constexpr unsigned kNoIndex = 0xffffffffu;

    static TableViewCell* create() { return createAutoreleased<TableViewCell>(); }

    unsigned getIdx() const { return m_index; }
    void setIdx(unsigned index) { m_index = index; }
    // Back to "no index" when the cell goes to the reuse queue.
    void reset() { m_index = kNoIndex; }

private:
    unsigned m_index = kNoIndex;
};

}  // namespace engine

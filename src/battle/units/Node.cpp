/*
 * Binds the three anchors to field names; UnitMono copes with empty ones.
 */
#include "battle/units/Node.h"

namespace dralm {

DRALM_COMPONENT(Node);

void Node::Describe(Fields& fields) {
    fields("m_top", m_top);
    fields("m_hit", m_hit);
    fields("m_back", m_back);
}

}  // namespace dralm

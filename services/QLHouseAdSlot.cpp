/*
 * Serves a slot's adverts in turn, starting over when the index falls outside the list.
 */
#include "services/QLHouseAdSlot.h"

std::shared_ptr<QLHouseAd> QLHouseAdSlot::Next() {
    if (m_AdList.empty()) {
        return nullptr;
    }
    if (m_CurrentIndex < 0 || static_cast<size_t>(m_CurrentIndex) >= m_AdList.size()) {
        m_CurrentIndex = 0;
    }
    return m_AdList[static_cast<size_t>(m_CurrentIndex++)];
}

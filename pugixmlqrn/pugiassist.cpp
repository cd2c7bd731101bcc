/*
 * Receives pugixml's printed output in successive write() calls, either keeping a bounded prefix
 * while measuring the full length or growing a string.
 */
#include "pugixmlqrn/pugiassist.h"

#include <string.h>

namespace qrn {
namespace pugi {

xml_memory_writer::xml_memory_writer(char* buffer, size_t capacity)
    : m_buffer(buffer), m_capacity(buffer != nullptr ? capacity : 0), m_need(0) {}

void xml_memory_writer::write(const void* data, size_t size) {
    // Testing m_capacity first keeps m_capacity - 1 from wrapping at zero. With capacity 8 and
    // m_need 5, room is 2: a 4-byte chunk stores 2 bytes and m_need becomes 9.
    if (m_capacity > 0 && m_need < m_capacity - 1 && data != nullptr) {
        size_t room = m_capacity - 1 - m_need;
        memcpy(m_buffer + m_need, data, size < room ? size : room);
    }
    // Saturate rather than wrap, so a huge output can never look small.
    m_need = (size > (size_t)-1 - m_need) ? (size_t)-1 : m_need + size;
}

size_t xml_memory_writer::held() const {
    if (m_capacity == 0) return 0;
    return m_need < m_capacity - 1 ? m_need : m_capacity - 1;
}

void xml_string_writer::write(const void* data, size_t size) {
    if (data != nullptr) m_result.append(static_cast<const char*>(data), size);
}

}  // namespace pugi
}  // namespace qrn

// Output adapters for the pugixml printers (xml_node::print,
// xml_document::save).
//
// xml_memory_writer prints straight into a caller's fixed buffer: it keeps the
// first capacity - 1 bytes of the output, leaves the last byte free for a
// terminator, and counts every byte offered in m_need, so that after a print
// m_need is the full output length and a caller can tell whether the output
// was cut (m_need > held()). It never writes a terminator itself.
//
// xml_string_writer collects the whole output in m_result.
//
// Ownership and threading: a writer belongs to one print on one thread; the
// memory writer does not own its buffer, which must outlive the print.
// Neither writer throws, except std::bad_alloc from the string writer when
// memory runs out (its callers catch it).
#ifndef PUGIASSIST_H
#define PUGIASSIST_H

#include <stddef.h>

#include <string>

#include "../QB_API/QB_Export.h"
#include "../zuvodirurad_standin/qrn_libs.h"

namespace qrn {
namespace pugi {

class FERRIN_API xml_memory_writer : public ::pugi::xml_writer {
public:
    // buffer: the caller's buffer of capacity bytes (a null buffer is treated
    // as capacity 0).
    xml_memory_writer(char* buffer, size_t capacity);

    // Copies what still fits below capacity - 1 bytes and adds size to m_need.
    void write(const void* data, size_t size) override;

    // Bytes held in the buffer: 0 for capacity 0, else the smaller of
    // capacity - 1 and m_need.
    size_t held() const;

    char* m_buffer;     // the caller's buffer, not owned
    size_t m_capacity;  // its size in bytes
    size_t m_need;      // every byte offered so far
};

class FERRIN_API xml_string_writer : public ::pugi::xml_writer {
public:
    // Appends the size bytes at data to m_result; no limit.
    void write(const void* data, size_t size) override;

    std::string m_result;  // the collected output
};

}  // namespace pugi
}  // namespace qrn

#endif

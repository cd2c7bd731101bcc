/*
 * Finds an element's leading text; the returned pointer lives inside the element's TinyXML tree.
 */
#include "protocol/codec/CFL_TinyXmlAttributes.h"

namespace cfl {

const char* elementText(const TiXmlElement& element) {
    const TiXmlNode* child = element.FirstChild();
    if (child == nullptr || child->ToText() == nullptr) return nullptr;
    return child->Value();
}

}  // namespace cfl

// The JSON and XML libraries under the base library's namespace: qrn::Json is
// jsoncpp and qrn::pugi is pugixml. qrn::pugi is a namespace of its own that
// takes in all of pugixml, so that the system can add its own writers to it
// (qrn::pugi::xml_memory_writer and qrn::pugi::xml_string_writer).
#ifndef QRN_LIBS_H
#define QRN_LIBS_H

#include <json/json.h>
#include <pugixml.hpp>

namespace qrn {
namespace pugi {
using namespace ::pugi;
}
namespace Json {
using namespace ::Json;
}
}  // namespace qrn

#endif

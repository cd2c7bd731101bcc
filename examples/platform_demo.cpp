// Shows the platform layer at work and loads the library the way a host does.
#include <dlfcn.h>
#include <stdio.h>
#include <string.h>

#include <string>

#include "zuvodirurad.h"

// Runs three self-contained checks (bounded copy, base64 round trip, XML write and read back),
// then loads the library named by the first argument or by the built-in path. A failed base64 or
// XML check is only counted, so the load is still tried; a failed load returns 1 at once.
int main(int argc, char** argv) {
    const char* path = argc > 1 ? argv[1] : FERRIN_LIBRARY_FILE;
    int failures = 0;

    char field[8];
    qrn::DStr::strcpy_x(field, sizeof field, "ABCDEFGHIJ");
    printf("bounded copy into an 8-byte field: \"%s\"\n", field);

    const char raw[] = "plate\0data";
    char b64[32];
    char back[32];
    // The literal holds a NUL after "plate", so strlen would give 5. sizeof counts 11 with the
    // closing NUL, and minus 1 that leaves the 10 bytes to encode.
    qrn::DBase64::Encode(raw, sizeof raw - 1, b64, sizeof b64);
    int n = qrn::DBase64::Decode(b64, (int)strlen(b64), back, sizeof back);
    printf("base64 of 10 bytes: %s -> %d bytes back\n", b64, n);
    if (n != 10 || memcmp(raw, back, 10) != 0) ++failures;

    CTCXml doc;
    std::string text;
    try {
        doc.newFile("1.0", "UTF-8", "");
        doc.new_enter("Params");
        doc.set_string_attr("kind", "demo");
        doc.set_int32("count", 3);
        doc.leave();
        doc.saveString(text, CTCXml::min_xml_buf_len, CTCXml::max_xml_len);
        CTCXml in;
        in.loadString(text);
        in.enter("Params");
        printf("document: %s (count %d)\n", text.c_str(), in.get_int32("count"));
    } catch (const std::string& e) {
        printf("document failed: %s\n", e.c_str());
        ++failures;
    }

    void* lib = dlopen(path, RTLD_NOW | RTLD_LOCAL);
    if (lib == nullptr) {
        printf("loading %s failed: %s\n", path, dlerror());
        return 1;
    }
    printf("loaded %s\n", path);
    dlclose(lib);
    printf(failures ? "platform layer: FAILED\n" : "platform layer: OK\n");
    return failures ? 1 : 0;
}

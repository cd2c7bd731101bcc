// Writes the seeds of the row targets from the operation table: for every
// row whose classes are built, the frame of its default request and of the
// 200 answer to it (and of a filled object where row_fillers.h fills the
// class), as whole frames for fuzz_create_pdu and as row inputs for
// fuzz_rows. New rows get seeds without further work. For the body target,
// what the class of each row of body_decoders.h writes itself.
//
// Usage: make_row_seeds <folder>     writes <folder>/fuzz_create_pdu/,
//                                    <folder>/fuzz_rows/ and
//                                    <folder>/fuzz_bodies/
//        make_row_seeds --classes    prints the type name of every class of
//                                    the table, once each, one a line
#include <stdio.h>
#include <string.h>
#include <sys/stat.h>

#include <set>
#include <string>
#include <typeinfo>

#include "body_decoders.h"
#include "row_fillers.h"
#include "row_frames.h"

namespace {

bool writeFile(const std::string& path, const std::string& bytes) {
    FILE* f = fopen(path.c_str(), "wb");
    if (f == nullptr) return false;
    bool ok = fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return fclose(f) == 0 && ok;
}

struct Writer {
    std::string whole, rowsDir;
    int written = 0, failed = 0;

    // One frame of row index: the whole frame, and the row input of its body.
    void frame(int index, const char* what, uint8_t flags, const std::string& f) {
        size_t head = rowframes::headLength(f);
        if (head == std::string::npos) return;
        char name[64];
        snprintf(name, sizeof name, "r%03d-%s", index, what);
        bool ok = writeFile(whole + "/" + name, f) &&
                  writeFile(rowsDir + "/" + name, rowframes::rowInput(index, flags, f.substr(head)));
        ok ? ++written : ++failed;
    }
};

int printClasses() {
    int n = 0;
    const CFL_OPERATION_UNIT* rows = rowframes::rows(n);
    std::set<std::string> names;
    for (int i = 0; i < n; ++i) {
        if (!rowframes::built(rows[i])) continue;
        CFLMessageRequest* req = rows[i]._reqFactory();
        CFLMessageResponse* res = rows[i]._resFactory();
        names.insert(typeid(*req).name());
        names.insert(typeid(*res).name());
        delete req;
        delete res;
    }
    for (const std::string& s : names) printf("%s\n", s.c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && strcmp(argv[1], "--classes") == 0) return printClasses();
    if (argc != 2) {
        fprintf(stderr, "usage: %s <folder> | --classes\n", argv[0]);
        return 2;
    }
    Writer w;
    std::string top = argv[1];
    w.whole = top + "/fuzz_create_pdu";
    w.rowsDir = top + "/fuzz_rows";
    mkdir(top.c_str(), 0755);
    mkdir(w.whole.c_str(), 0755);
    mkdir(w.rowsDir.c_str(), 0755);

    int n = 0;
    const CFL_OPERATION_UNIT* rows = rowframes::rows(n);
    for (int i = 0; i < n; ++i) {
        const CFL_OPERATION_UNIT& row = rows[i];
        if (!rowframes::built(row)) continue;
        w.frame(i, "req", 0, rowframes::defaultFrame(row, false, 200));
        w.frame(i, "res", rowframes::kAnswer, rowframes::defaultFrame(row, true, 200));

        // The filled objects of the row's classes, where there are any.
        CFLMessageRequest* req = rowframes::makeRequest(row, 2);
        CFLMessageResponse* res = req->createResponse(200, "OK");
        if (rowfill::fill(*req)) w.frame(i, "req-filled", 0, rowframes::wireFrame(*req));
        if (rowfill::fill(*res)) w.frame(i, "res-filled", rowframes::kAnswer, rowframes::wireFrame(*res));
        delete res;
        delete req;
    }
    std::string bodiesDir = top + "/fuzz_bodies";
    mkdir(bodiesDir.c_str(), 0755);
    for (size_t i = 0; i < bodies::kRowCount; ++i) {
        if (bodies::kRows[i].seed == nullptr) continue;
        char name[32];
        snprintf(name, sizeof name, "b%03zu", i);
        writeFile(bodiesDir + "/" + name, std::string(1, (char)i) + bodies::kRows[i].seed()) ? ++w.written
                                                                                             : ++w.failed;
    }
    printf("make_row_seeds: %d seeds written to %s\n", w.written, top.c_str());
    if (w.failed != 0) {
        fprintf(stderr, "make_row_seeds: %d seeds could not be written\n", w.failed);
        return 1;
    }
    return 0;
}

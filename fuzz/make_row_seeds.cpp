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

#include <map>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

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

    std::vector<std::string> unread;

    // One frame of row index, written by an object of class made: the whole
    // frame, and the row input of its body. A frame that message creation
    // does not read back into the class that wrote it is noted.
    void frame(int index, const char* what, uint8_t flags, const std::string& f, const std::type_info& made) {
        size_t head = rowframes::headLength(f);
        if (head == std::string::npos) return;
        char name[64];
        snprintf(name, sizeof name, "r%03d-%s", index, what);
        bool ok = writeFile(whole + "/" + name, f) &&
                  writeFile(rowsDir + "/" + name, rowframes::rowInput(index, flags, f.substr(head)));
        ok ? ++written : ++failed;

        std::vector<char> copy(f.begin(), f.end());
        int used = 0;
        CFLMessage* back = CFLMessage::createPDUFromStream(copy.data(), (int)copy.size(), used);
        if (back == nullptr || typeid(*back) != made) unread.push_back(name);
        delete back;
    }
};

// The classes of the table by type name, each with the first row that names
// it and whether it is that row's answer.
std::map<std::string, std::pair<int, bool>> rowClasses() {
    int n = 0;
    const CFL_OPERATION_UNIT* rows = rowframes::rows(n);
    std::map<std::string, std::pair<int, bool>> classes;
    for (int i = 0; i < n; ++i) {
        if (!rowframes::built(rows[i])) continue;
        CFLMessageRequest* req = rows[i]._reqFactory();
        CFLMessageResponse* res = rows[i]._resFactory();
        classes.emplace(typeid(*req).name(), std::make_pair(i, false));
        classes.emplace(typeid(*res).name(), std::make_pair(i, true));
        delete req;
        delete res;
    }
    return classes;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && strcmp(argv[1], "--classes") == 0) {
        for (const auto& c : rowClasses()) printf("%s\n", c.first.c_str());
        return 0;
    }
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
        // The row's default objects, then filled ones where there are any.
        CFLMessageRequest* req = rowframes::makeRequest(row, 2);
        CFLMessageResponse* res = req->createResponse(200, "OK");
        w.frame(i, "req", 0, rowframes::wireFrame(*req), typeid(*req));
        w.frame(i, "res", rowframes::kAnswer, rowframes::wireFrame(*res), typeid(*res));
        if (rowfill::fill(*req)) w.frame(i, "req-filled", 0, rowframes::wireFrame(*req), typeid(*req));
        if (rowfill::fill(*res)) w.frame(i, "res-filled", rowframes::kAnswer, rowframes::wireFrame(*res), typeid(*res));
        delete res;
        delete req;
    }
    // The bodies of the classes that read them with a member of their own,
    // in the frame of their row as they travel (the large-body form from
    // 8192 bytes on).
    std::map<std::string, std::pair<int, bool>> rowOf = rowClasses();
    for (const bodies::Row& b : bodies::kRows) {
        if (b.type == nullptr || b.body == nullptr || rowOf.count(b.type->name()) == 0) continue;
        int index = rowOf[b.type->name()].first;
        bool answer = rowOf[b.type->name()].second;
        uint8_t flags = answer ? rowframes::kAnswer : 0;
        std::string head = rowframes::ownHead(rows[index], answer, 200);
        for (bool filled : {false, true}) {
            std::string body = b.body(filled);
            if (body.empty()) continue;
            std::string f = rowframes::headFor(head, rows[index], flags, body.size()) + body;
            w.frame(index, filled ? "body-filled" : "body", flags, f, *b.type);
        }
    }

    std::string bodiesDir = top + "/fuzz_bodies";
    mkdir(bodiesDir.c_str(), 0755);
    for (size_t i = 0; i < bodies::kRowCount; ++i) {
        if (bodies::kRows[i].seed == nullptr) continue;
        for (bool filled : {false, true}) {
            std::string body = bodies::kRows[i].seed(filled);
            if (filled && body.empty()) continue;
            char name[32];
            snprintf(name, sizeof name, "b%03zu%s", i, filled ? "-filled" : "");
            writeFile(bodiesDir + "/" + name, std::string(1, (char)i) + body) ? ++w.written : ++w.failed;
        }
    }
    printf("make_row_seeds: %d seeds written to %s\n", w.written, top.c_str());
    for (const std::string& name : w.unread)
        fprintf(stderr, "make_row_seeds: %s is not read back into the class that wrote it\n", name.c_str());
    if (w.failed != 0) {
        fprintf(stderr, "make_row_seeds: %d seeds could not be written\n", w.failed);
        return 1;
    }
    return 0;
}

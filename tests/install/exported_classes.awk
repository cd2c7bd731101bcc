# Prints the qualified name of every class or struct that a header defines
# with the export macro (class FERRIN_API Name ... {), one a line: the names
# a host may use. Class templates are left out (their instantiations are
# reached through the classes that derive from them, and by the typedefs
# that name them, which are printed), and so are forward declarations and
# classes nested in other classes.
#
#   awk -f exported_classes.awk pass=1 header.h... pass=2 header.h...
#
# (The first pass only learns the class templates, so that a typedef finds
# its template whichever header comes first.)
#
# The scanner drops comments, string and character literals, then follows
# the braces: "namespace N {" opens a scope that qualifies the names inside
# it; any other "{" opens a block that hides what it holds.
function flush_decl(    m, name, i, q) {
    # decl: the text since the last ";", "{" or "}" (the statement so far).
    if (decl ~ /^[ \t]*(class|struct)[ \t]+FERRIN_API[ \t]+[A-Za-z_][A-Za-z0-9_]*/ && depth == nsdepth) {
        name = decl
        sub(/^[ \t]*(class|struct)[ \t]+FERRIN_API[ \t]+/, "", name)
        sub(/[^A-Za-z0-9_].*$/, "", name)
        q = ""
        for (i = 1; i <= nsdepth; i++) if (ns[i] != "") q = q ns[i] "::"
        if (pass != 1 && !seen[q name]++) print q name
    }
}
# "typedef Template<...> Name;" of an exported class template: Name is a
# class a host uses.
function flush_typedef(    t, name, i, q) {
    if (depth != nsdepth || decl !~ /^[ \t]*typedef[ \t]+[A-Za-z_][A-Za-z0-9_]*[ \t]*<.*>[ \t]*[A-Za-z_][A-Za-z0-9_]*[ \t]*$/) return
    t = decl; sub(/^[ \t]*typedef[ \t]+/, "", t); sub(/[^A-Za-z0-9_].*$/, "", t)
    if (!(t in tmpl)) return
    name = decl; sub(/[ \t]+$/, "", name); sub(/^.*[^A-Za-z0-9_]/, "", name)
    q = ""
    for (i = 1; i <= nsdepth; i++) if (ns[i] != "") q = q ns[i] "::"
    if (pass != 1 && !seen[q name]++) print q name
}
BEGIN { incomment = 0 }
FNR == 1 { depth = 0; nsdepth = 0; decl = ""; incomment = 0 }
{
    line = $0
    out = ""
    # Comments and literals.
    while (line != "") {
        if (incomment) {
            p = index(line, "*/")
            if (p == 0) { line = ""; break }
            line = substr(line, p + 2); incomment = 0; out = out " "
            continue
        }
        c = substr(line, 1, 1)
        two = substr(line, 1, 2)
        if (two == "//") break
        if (two == "/*") { incomment = 1; line = substr(line, 3); continue }
        if (c == "\"" || c == "'") {
            q = c; i = 2
            while (i <= length(line)) {
                ch = substr(line, i, 1)
                if (ch == "\\") { i += 2; continue }
                if (ch == q) break
                i++
            }
            out = out q q; line = substr(line, i + 1)
            continue
        }
        out = out c; line = substr(line, 2)
    }
    if (out ~ /^[ \t]*#/) next       # preprocessor lines
    # A template header makes the next declaration a template: remember it.
    for (i = 1; i <= length(out); i++) {
        ch = substr(out, i, 1)
        if (ch == "{") {
            if (decl ~ /^[ \t]*template[ \t]*</) {
                # A class template: not printed, but remembered for the
                # typedefs that name its instantiations.
                if (decl ~ /(class|struct)[ \t]+FERRIN_API[ \t]+[A-Za-z_]/) {
                    t = decl; sub(/^.*(class|struct)[ \t]+FERRIN_API[ \t]+/, "", t)
                    sub(/[^A-Za-z0-9_].*$/, "", t); tmpl[t] = 1
                }
            } else {
                flush_decl()
            }
            if (decl ~ /^[ \t]*(inline[ \t]+)?namespace([ \t]+[A-Za-z_][A-Za-z0-9_:]*)?[ \t]*$/ && depth == nsdepth) {
                n = decl; sub(/^[ \t]*(inline[ \t]+)?namespace[ \t]*/, "", n); gsub(/[ \t]/, "", n)
                depth++; nsdepth++; ns[nsdepth] = n
            } else if (decl ~ /^[ \t]*extern[ \t]*""[ \t]*$/ && depth == nsdepth) {
                depth++; nsdepth++; ns[nsdepth] = ""
            } else {
                depth++
            }
            decl = ""
        } else if (ch == "}") {
            if (depth == nsdepth && nsdepth > 0) nsdepth--
            depth--
            decl = ""
        } else if (ch == ";") {
            flush_typedef()
            decl = ""
        } else {
            decl = decl ch
        }
    }
    decl = decl " "
}

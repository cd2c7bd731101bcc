# Lists what the installed headers give a host, for the exports probe
# (gen_exports_probe.sh), one tab-separated record a line:
#
#   class  Q  NS  REL            a class or struct that a header defines with
#                                the export macro (class FERRIN_API Name ...
#                                {), a typedef that names an instantiation of
#                                an exported class template, or a class
#                                defined in the public part of one of these
#                                (nested); Q is its qualified name, NS its
#                                namespace (empty: the global one), REL its
#                                name inside NS
#   member Q  KIND FLAGS NAME PARAMS
#                                a public member of class Q, or of the class
#                                template Name when Q is "template:Name";
#                                KIND is ctor, dtor, method, static (a static
#                                member function) or data (a static data
#                                member); FLAGS holds c (const), r (&&
#                                qualified), p (pure), d (deleted); PARAMS is
#                                the parameter list without its default
#                                arguments
#   inst   Q  QUAL TEMPLATE      class Q is or derives from the instantiation
#                                QUAL (as the header spells it) of the
#                                exported class template TEMPLATE, whose
#                                members it has
#   function NS KIND NAME PARAMS a function (KIND function) or variable (KIND
#                                data) declared at namespace scope, outside
#                                any class
#
#   awk -f exported_classes.awk pass=1 header.h... pass=2 header.h...
#
# (The first pass only learns the class templates, so that a typedef or a
# base finds its template whichever header comes first.) Member templates,
# friends, typedefs and the members of non-public parts are left out, and so
# are forward declarations, function templates and the classes nested in a
# class template or in a non-public part.
#
# The scanner drops comments, string and character literals and preprocessor
# lines, then follows the braces: "namespace N {" opens a scope that
# qualifies the names inside it, the body of a class above opens a class
# scope whose declarations are read up to each ";" or "{", and any other "{"
# opens a block that hides what it holds.
function trim(s) {
    gsub(/[ \t]+/, " ", s)
    sub(/^ /, "", s)
    sub(/ $/, "", s)
    return s
}
function nsname(    i, q) {
    q = ""
    for (i = 1; i <= nsdepth; i++)
        if (ns[i] != "") q = q (q == "" ? "" : "::") ns[i]
    return q
}
function emit(line) {
    if (pass != 1) print line
}
# Opens the scope of a class body at the brace being read: the class's
# qualified name (or "template:Name"), its namespace, its name there, its
# short name and its default access.
function push(q, n, rel, short, access) {
    ncls++
    cname[ncls] = q
    cns[ncls] = n
    crel[ncls] = rel
    cshort[ncls] = short
    cacc[ncls] = access
    cbody[ncls] = depth + 1
    if (pass != 1 && q !~ /^template:/ && !seen[q]++) emit("class\t" q "\t" n "\t" rel)
}
# The base classes of a class head ("class X : public A, B<C, D>") that
# are instantiations of an exported class template.
function bases(head, q,    b, i, ch, d, part, n, t) {
    if (!match(head, /[^:]:[^:]/)) return
    b = substr(head, RSTART + 2)
    d = 0
    part = ""
    n = length(b)
    for (i = 1; i <= n + 1; i++) {
        ch = i <= n ? substr(b, i, 1) : ","
        if (ch == "<") d++
        else if (ch == ">") d--
        if (ch == "," && d == 0) {
            part = trim(part)
            gsub(/(^| )(public|protected|private|virtual) /, " ", part)
            part = trim(part)
            t = part
            sub(/^::/, "", t)
            if (t ~ /^[A-Za-z_][A-Za-z0-9_]*[ ]*</) {
                sub(/[ ]*<.*$/, "", t)
                if (t in tmpl) emit("inst\t" q "\t" part "\t" t)
            }
            part = ""
        } else {
            part = part ch
        }
    }
}
# A class head of the form "class|struct [FERRIN_API] Name ...": the name,
# or "" (an enum, a union, anything else).
function headname(s, exported,    n) {
    if (exported) {
        if (s !~ /^(class|struct) FERRIN_API [A-Za-z_][A-Za-z0-9_]*/) return ""
        n = s
        sub(/^(class|struct) FERRIN_API /, "", n)
    } else {
        if (s !~ /^(class|struct) [A-Za-z_][A-Za-z0-9_]*([ :]|$)/) return ""
        n = s
        sub(/^(class|struct) /, "", n)
    }
    sub(/[^A-Za-z0-9_].*$/, "", n)
    return n
}
# Drops the access labels at the start of s, noting the last one as the
# current access of the innermost class: what is left.
function labels(s,    l) {
    s = trim(s)
    while (match(s, /^(public|protected|private) ?:/) && substr(s, RLENGTH + 1, 1) != ":") {
        l = substr(s, 1, RLENGTH)
        sub(/ ?:$/, "", l)
        cacc[ncls] = l
        s = trim(substr(s, RLENGTH + 1))
    }
    return s
}
# The parameter list without its default arguments.
function nodefaults(p,    out, i, ch, d, skip, n) {
    out = ""
    d = 0
    skip = 0
    n = length(p)
    for (i = 1; i <= n; i++) {
        ch = substr(p, i, 1)
        if (ch == "(" || ch == "<" || ch == "[" || ch == "{") d++
        else if (ch == ")" || ch == ">" || ch == "]" || ch == "}") d--
        if (d == 0 && ch == ",") skip = 0
        else if (d == 0 && ch == "=") skip = 1
        if (!skip) out = out ch
    }
    return trim(out)
}
# Reads a declaration s as a function: sets fname, fparams (without
# defaults), ftrail (what follows the parameter list) and fpre (what comes
# before the name). 0 when s declares no function (a data member, a
# function pointer).
function function_of(s,    open, pre, i, n, d, ch) {
    fname = ""
    if (match(s, /operator ?\( ?\) ?\(/)) {
        fname = "operator()"
        open = RSTART + RLENGTH - 1
        fpre = substr(s, 1, RSTART - 1)
    } else if (match(s, /operator ?[^A-Za-z0-9_ (][^(]*\(/)) {
        fname = substr(s, RSTART, RLENGTH - 1)
        gsub(/ /, "", fname)
        open = RSTART + RLENGTH - 1
        fpre = substr(s, 1, RSTART - 1)
    } else if (match(s, /operator [A-Za-z_][^(]*\(/)) {
        fname = trim(substr(s, RSTART, RLENGTH - 1))
        open = RSTART + RLENGTH - 1
        fpre = substr(s, 1, RSTART - 1)
    } else {
        open = index(s, "(")
        if (open == 0) return 0
        pre = substr(s, 1, open - 1)
        sub(/ $/, "", pre)
        if (!match(pre, /~? ?[A-Za-z_][A-Za-z0-9_]*$/)) return 0
        fname = substr(pre, RSTART)
        gsub(/ /, "", fname)
        fpre = substr(pre, 1, RSTART - 1)
    }
    n = length(s)
    d = 0
    for (i = open; i <= n; i++) {
        ch = substr(s, i, 1)
        if (ch == "(") d++
        else if (ch == ")" && --d == 0) break
    }
    fparams = substr(s, open + 1, i - open - 1)
    ftrail = trim(substr(s, i + 1))
    if (fparams ~ /^ ?[*&]/) return 0  # "void (*callback)(int)"
    fparams = nodefaults(fparams)
    if (fparams == "void") fparams = ""
    return 1
}
function has(text, word) {
    return (" " text " ") ~ ("[^A-Za-z0-9_]" word "[^A-Za-z0-9_]")
}
# The name a data declaration declares ("static const int kMax = 5").
function dataname(s) {
    sub(/[=\[{].*$/, "", s)
    sub(/ $/, "", s)
    if (!match(s, /[A-Za-z_][A-Za-z0-9_]*$/)) return ""
    return substr(s, RSTART)
}
# One declaration of the innermost class, up to its ";" or "{".
function member(s,    kind, flags, t, n) {
    s = labels(s)
    if (cacc[ncls] != "public" || s == "") return
    if (s ~ /^(typedef|using|friend|static_assert|template|enum|union|class|struct)([^A-Za-z0-9_]|$)/) return
    if (!function_of(s)) {
        n = has(s, "static") ? dataname(s) : ""
        if (n != "") emit("member\t" cname[ncls] "\tdata\t\t" n "\t")
        return
    }
    t = ftrail
    sub(/ ?: ?[^:].*$/, "", t)  # a constructor's initializers
    flags = ""
    if (has(t, "const")) flags = flags "c"
    if (t ~ /&&/) flags = flags "r"
    if (t ~ /= ?0$/) flags = flags "p"
    if (t ~ /= ?delete$/) flags = flags "d"
    if (fname == cshort[ncls]) kind = "ctor"
    else if (fname == "~" cshort[ncls]) kind = "dtor"
    else if (has(fpre, "static")) kind = "static"
    else kind = "method"
    emit("member\t" cname[ncls] "\t" kind "\t" flags "\t" fname "\t" fparams)
}
# One declaration at namespace scope, up to its ";" or "{".
function nsdecl(s,    n) {
    s = trim(s)
    if (s == "" || s ~ /^(typedef|using|friend|static_assert|template|enum|union|class|struct|namespace|inline namespace)([^A-Za-z0-9_]|$)/) return
    if (s ~ /^extern template/) return
    if (function_of(s)) {
        if (fname !~ /^operator/ || fname ~ /^operator[^A-Za-z]/) emit("function\t" nsname() "\tfunction\t" fname "\t" fparams)
        return
    }
    if (s ~ /^extern /) {
        n = dataname(s)
        if (n != "") emit("function\t" nsname() "\tdata\t" n "\t")
    }
}
# "typedef Template<...> Name;" of an exported class template: Name is a
# class a host uses.
function flush_typedef(    s, t, name, n) {
    s = trim(decl)
    if (s !~ /^typedef [A-Za-z_][A-Za-z0-9_]* ?<.*> ?[A-Za-z_][A-Za-z0-9_]*$/) return
    t = s
    sub(/^typedef /, "", t)
    sub(/[^A-Za-z0-9_].*$/, "", t)
    if (!(t in tmpl)) return
    name = s
    sub(/^.*[^A-Za-z0-9_]/, "", name)
    n = nsname()
    if (pass != 1 && !seen[(n == "" ? "" : n "::") name]++) {
        emit("class\t" (n == "" ? "" : n "::") name "\t" n "\t" name)
        emit("inst\t" (n == "" ? "" : n "::") name "\t" name "\t" t)
    }
}
# The "{" of a declaration decl.
function open_brace(    s, t, name, n, q) {
    s = trim(decl)
    if (depth == nsdepth) {
        if (s ~ /^template ?</) {
            # A class template: its members are listed under its name, for
            # the classes that use its instantiations.
            if (s ~ /(class|struct) FERRIN_API [A-Za-z_]/) {
                t = s
                sub(/^.*(class|struct) FERRIN_API /, "", t)
                sub(/[^A-Za-z0-9_].*$/, "", t)
                tmpl[t] = 1
                push("template:" t, "", t, t, s ~ /struct FERRIN_API/ ? "public" : "private")
                return 1
            }
            return 0
        }
        name = headname(s, 1)
        if (name != "") {
            n = nsname()
            q = (n == "" ? "" : n "::") name
            push(q, n, name, name, s ~ /^struct/ ? "public" : "private")
            bases(s, q)
            return 1
        }
        if (s ~ /^(inline )?namespace( [A-Za-z_][A-Za-z0-9_:]*)?$/) {
            n = s
            sub(/^(inline )?namespace ?/, "", n)
            nsdepth++
            ns[nsdepth] = n
            return 0
        }
        if (s ~ /^extern ""$/) {
            nsdepth++
            ns[nsdepth] = ""
            return 0
        }
        nsdecl(s)  # an inline function
        return 0
    }
    if (ncls > 0 && depth == cbody[ncls]) {
        s = labels(s)
        name = headname(s, 0)
        if (name != "" && cacc[ncls] == "public" && cname[ncls] !~ /^template:/) {
            q = cname[ncls] "::" name
            push(q, cns[ncls], crel[ncls] "::" name, name, s ~ /^struct/ ? "public" : "private")
            bases(s, q)
            return 1
        }
        if (name == "") member(s)  # a member function defined in the class
    }
    return 0
}
BEGIN { incomment = 0 }
FNR == 1 { depth = 0; nsdepth = 0; ncls = 0; decl = ""; incomment = 0 }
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
    for (i = 1; i <= length(out); i++) {
        ch = substr(out, i, 1)
        if (ch == "{") {
            open_brace()
            depth++
            decl = ""
        } else if (ch == "}") {
            if (ncls > 0 && depth == cbody[ncls]) ncls--
            if (depth == nsdepth && nsdepth > 0) nsdepth--
            depth--
            decl = ""
        } else if (ch == ";") {
            if (depth == nsdepth) {
                flush_typedef()
                nsdecl(decl)
            } else if (ncls > 0 && depth == cbody[ncls]) {
                member(decl)
            }
            decl = ""
        } else {
            decl = decl ch
        }
    }
    decl = decl " "
}

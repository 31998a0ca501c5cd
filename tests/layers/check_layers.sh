#!/bin/sh
# The layers' rules, checked on the sources as they stand:
#   includes  no file includes a header of a higher layer (tools/sim: only port and modbus)
#   sources   no program or library compiles a source from another layer's folder, and the
#             tests, benchmarks and fuzzers compile none of the product's
#   literals  no register address is written as a number outside sensor/
# Usage: check_layers.sh SOURCE_ROOT includes|sources|literals
# Each finding is one line "file:line: what"; the exit status is 1 when there is any.
#
# pending.txt lists the files that still break a rule while their owners change them, one
# "rule path" a line; a listed file that no longer breaks its rule is a finding too, so the
# list can only shrink.
set -u
root=${1:?source root}
rule=${2:?includes, sources or literals}
here=$(cd "$(dirname "$0")" && pwd)
cd "$root" || exit 2

product="numbers port modbus sensor session bus records model service pace app cli tools/sim"

existing() {
    for d in "$@"; do [ -d "$d" ] && printf '%s\n' "$d"; done
}

sources_of() {
    # shellcheck disable=SC2046
    find $(existing "$@") -type f \( -name '*.h' -o -name '*.hpp' -o -name '*.cpp' -o -name '*.c' \) |
        sort
}

check_includes() {
    # shellcheck disable=SC2046
    sources_of $product | xargs awk '
        function layer(p) {
            if (p ~ /^tools\/sim\//) return "sim"
            sub(/\/.*/, "", p)
            return p
        }
        BEGIN {
            split("numbers port modbus sensor session bus records model service pace app cli", order, " ")
            for (i in order) rank[order[i]] = i + 0
            rank["cli"] = rank["app"]  # side by side: neither may include the other
        }
        /^[ \t]*#[ \t]*include[ \t]*"/ {
            inc = $0
            sub(/^[^"]*"/, "", inc)
            sub(/".*/, "", inc)
            if (inc !~ /\//) next
            own = layer(FILENAME)
            top = layer(inc)
            if (top == own) next
            if (own == "sim") ok = (top == "port" || top == "modbus")
            else ok = (top in rank) && rank[top] < rank[own]
            if (!ok)
                printf "%s:%d: the %s layer includes \"%s\", which it may not use\n", FILENAME, FNR, own, inc
        }'
}

check_sources() {
    # The source lists of the commands that compile: a path into another top folder, through
    # the project root or "..", is a source from elsewhere.
    # shellcheck disable=SC2046
    find $(existing $product tests bench fuzz) -name CMakeLists.txt | sort | xargs awk '
        function top(p) {
            if (p ~ /^tools\/sim/) return "tools"
            sub(/\/.*/, "", p)
            return p
        }
        FNR == 1 { depth = 0 }
        {
            line = $0
            sub(/#.*/, "", line)
            if (depth == 0 && tolower(line) ~ /^[ \t]*(add_library|add_executable|target_sources|dz_add_test|qt_add_executable|qt_add_library|file)[ \t]*\(/)
                depth = 0.5
            if (depth == 0) next
            opened = gsub(/\(/, "(", line)
            closed = gsub(/\)/, ")", line)
            own = top(FILENAME)
            tooling = (own == "tests" || own == "bench" || own == "fuzz")
            rest = line
            while (match(rest, /\$\{(PROJECT|CMAKE)_SOURCE_DIR\}\/[A-Za-z_]+(\/sim)?/)) {
                path = substr(rest, RSTART, RLENGTH)
                sub(/^[^}]*\}\//, "", path)
                t = top(path)
                ok = tooling ? (t == "tests" || t == "bench" || t == "fuzz") : (t == own)
                if (!ok && tooling)
                    printf "%s:%d: compiles a product source from %s/; link its library instead\n", FILENAME, FNR, t
                else if (!ok)
                    printf "%s:%d: compiles a source from %s/, another layer'"'"'s folder; link its library instead\n", FILENAME, FNR, t
                rest = substr(rest, RSTART + RLENGTH)
            }
            if (line ~ /\.\.\//)
                printf "%s:%d: compiles a source through \"../\"; link the library that owns it instead\n", FILENAME, FNR
            depth = (depth == 0.5 ? 0 : depth) + opened - closed
            if (depth <= 0) depth = 0
        }'
}

check_literals() {
    # sensor/ holds the register table, tools/sim its own independent map; the tests write
    # the frames they expect.
    # shellcheck disable=SC2046
    sources_of numbers port modbus session bus records model service app cli |
        xargs grep -nE '0x(8[0-9A-Fa-f]{3}|1[0-9A-Fa-f]{2}|9[0-9A-Fa-f]{3})\b' |
        sed 's/$/  <- a register address outside sensor\/: use its constant from sensor\//'
}

findings=$(mktemp)
trap 'rm -f "$findings"' EXIT
case $rule in
    includes) check_includes ;;
    sources) check_sources ;;
    literals) check_literals ;;
    *) echo "unknown rule: $rule" >&2; exit 2 ;;
esac >"$findings"

status=0
pending=$(grep -E "^$rule " "$here/pending.txt" 2>/dev/null | awk '{print $2}')
while IFS= read -r finding; do
    [ -n "$finding" ] || continue
    file=${finding%%:*}
    if printf '%s\n' "$pending" | grep -qxF "$file"; then
        echo "pending (listed in tests/layers/pending.txt): $finding"
    else
        echo "$finding"
        status=1
    fi
done <"$findings"
for file in $pending; do
    if ! grep -q "^$file:" "$findings"; then
        echo "$file: keeps the $rule rule now; take it off tests/layers/pending.txt"
        status=1
    fi
done
[ $status -eq 0 ] && echo "$rule: every layer keeps the rule"
exit $status

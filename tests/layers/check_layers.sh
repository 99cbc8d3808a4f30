#!/usr/bin/env bash
# Fails when a source file includes a header of a higher layer, when the
# standard-library layers include Qt, or when widgets appear outside the
# window. Usage: check_layers.sh SOURCE_DIR
set -uo pipefail
cd "$1" || exit 2

# Rank of each layer folder: a file may include its own rank or lower ranks,
# and never a sibling of the same rank (loaders and builder stay apart).
declare -A rank=([core]=0 [models]=1 [data]=2 [charts]=3 [loaders]=4 [builder]=4 [app]=5 [tools]=6)

failures=0
report() {
    echo "$1"
    failures=$((failures + 1))
}

for layer in "${!rank[@]}"; do
    while IFS=: read -r file line text; do
        included=${text#*\"}
        included=${included%%\"*}
        target=${included%%/*}
        [[ -v rank[$target] ]] || continue
        if ((rank[$target] > rank[$layer])) || { ((rank[$target] == rank[$layer])) && [[ $target != "$layer" ]]; }; then
            report "$file:$line: $layer must not include $included"
        fi
    done < <(grep -rnE '^#include "' "$layer" --include='*.h' --include='*.cpp')
done

while IFS= read -r hit; do
    report "$hit: core and models use the standard library only"
done < <(grep -rnE '^#include <Q' core models --include='*.h' --include='*.cpp')

while IFS= read -r hit; do
    report "$hit: widgets belong to app/"
done < <(grep -rnE '^#include <(QtWidgets/)?(QWidget|QApplication|QMainWindow|QDialog|QtWidgets)' \
    core models data charts loaders builder --include='*.h' --include='*.cpp')

if ((failures > 0)); then
    echo "$failures layering violation(s)"
    exit 1
fi
echo "layers in order"

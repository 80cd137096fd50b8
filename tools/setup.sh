# What ./run and ./test share. Source it with $root set to the checkout.

# Installs those of the named packages, and of packages.txt, that this machine lacks.
install_packages() {
    local package missing=() sudo=()
    for package in $(sed 's/#.*//' "$root/packages.txt") "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    ((EUID == 0)) || sudo=(sudo)
    echo "Installing ${missing[*]}" >&2
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET FOLDER [TARGET...]
build() {
    local preset=$1 folder=$2
    shift 2
    (cd "$root" && cmake --preset "$preset" --log-level=WARNING >/dev/null) && ninja -C "$root/$folder" "$@"
}

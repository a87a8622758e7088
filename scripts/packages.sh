# Sourced by the other scripts: makes sure that the Debian packages they use are there.

# need_packages PACKAGE...
need_packages() {
    if ! grep -qsx 'ID=debian' /etc/os-release; then
        echo "This is not Debian, so nothing is installed. If a tool is missing, you need the like of: $*" >&2
        return
    fi
    local package missing=() sudo=()
    for package; do
        [[ $(dpkg-query -Wf '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    ((EUID == 0)) || sudo=(sudo)
    echo "Installing ${missing[*]}" >&2
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qqy --no-install-recommends "${missing[@]}" >/dev/null
}

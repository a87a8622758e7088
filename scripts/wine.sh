# Sourced by the scripts that run something under Wine, from the project's root.
source scripts/packages.sh

# use_wine PREFIX: keeps Wine quiet, and all its files in build/PREFIX.
use_wine() {
    need_packages wine wine64 fonts-liberation
    export WINEPREFIX=$PWD/build/$1 WINEDEBUG=-all WINEDLLOVERRIDES='mscoree,mshtml,winemenubuilder.exe=' LC_ALL=C.UTF-8
}

# use_private_desktop [PREFIX]: starts a display of our own with a window manager and Wine on it.
# All of that ends when the shell does.
use_private_desktop() {
    need_packages xvfb openbox
    use_wine "${1:-wine-private}"
    local pipe=build/desktop.pipe log=build/desktop.log ready number
    rm -f $pipe
    mkfifo $pipe
    exec {ready}<>$pipe
    trap end_private_desktop EXIT

    Xvfb -displayfd $ready -noreset -nolisten tcp -screen 0 1920x1080x24 &>$log &
    read -rt 60 -u $ready number || { cat $log >&2; exit 1; }
    export DISPLAY=:$number
    PIPE=$PWD/$pipe openbox --sm-disable --startup "sh -c 'echo >\"\$PIPE\"'" &>>$log &
    read -rt 60 -u $ready || { cat $log >&2; exit 1; }

    mkdir -p "$WINEPREFIX"
    wineserver --persistent &>>$log
    wine wineboot &>>$log
}

end_private_desktop() {
    wineserver --kill || true
    wineserver --wait
    kill $(jobs -p) 2>/dev/null || true
    wait
}

#!/usr/bin/env bash
# The main job of `make demo`, on the Release build given as $1: a fresh platform home with the
# embedded default network database, the demo network of simulated MBX-440 devices, the
# plug-in registered by its command line, and a director script that registers the plug-in's
# commands in the network (command 50) and opens a device. With a
# display it then shows the plug-in's window until the user closes it; without one it draws the
# windows offscreen into build/demo-screenshots.
set -euo pipefail
build=$(cd "${1:-build/release}" && pwd)
root=$(cd "$(dirname "$0")/.." && pwd)
export QBX_HOME=${QBX_DEMO_HOME:-$root/build/demo-home}
export QBX_HEADLESS=1
qbx="$build/tools/qbx/qbx"
plugin="$build/plugin/Korvane_MBX-440"

rm -rf "$QBX_HOME"
echo "== Platform home $QBX_HOME"
"$qbx" init
echo "== Demo network"
"$qbx" demo-network
"$qbx" device list Demo
echo "== Registering the plug-in: $plugin /regplugin /english"
"$plugin" /regplugin /english
# The registration starts the program again with /regserver and does not wait for it.
class_key='SOFTWARE\Classes\Korvane_MBX_440.QBXPlugInAPI'
for _ in $(seq 100); do
  "$qbx" registry get machine "$class_key" LocalServer >/dev/null 2>&1 && break
  sleep 0.1
done
"$qbx" registry get machine 'SOFTWARE\Fieldara\WCX\Plug-Ins\Korvane_MBX-440'
echo "== Director script data/scripts/demo.qbx"
"$qbx" script "$root/data/scripts/demo.qbx"
echo "== The network's templates and their commands"
"$qbx" template list Demo
echo "== One device of the network"
"$qbx" cp get "Demo/Ground floor/Office 0.01" "F:0/C:3:40"
# The fleet commands on the demo network: export, diff, check and apply to the ground floor. It
# runs after the windows' pictures, which show the network as the demo built it.
many_devices() {
  echo "== Working with many devices"
  # diff and check end with status 1 when something differs: the demo shows it and goes on.
  sets="$QBX_HOME/sets"
  mkdir -p "$sets"
  "$qbx" config export "Demo/Ground floor/Office 0.01" "$sets/office.par"
  "$qbx" config export "$sets/office.par" "$sets/office.json"
  "$qbx" config diff "$sets/office.par" "Demo/Ground floor/Office 0.02" || echo "(status $?: they differ)"
  "$qbx" config check Demo --against "$sets/office.par" || echo "(status $?: devices deviate)"
  "$qbx" config apply "$sets/office.par" 'Demo/Ground floor/*' --dry-run
  "$qbx" config apply "$sets/office.par" 'Demo/Ground floor/*'
  "$qbx" config check Demo --against "$sets/office.json" --template "Korvane mbxn_9_1_02" ||
    echo "(status $?: devices deviate)"
}
shots="$root/build/demo-screenshots"
# Waits until the plug-in's process of the last script has ended.
wait_for_plugin_end() {
  local pidfile="$QBX_HOME/run/korvane_mbx_440.qbxpluginapi.pid" pid
  for _ in $(seq 100); do
    pid=$(cat "$pidfile" 2>/dev/null || true)
    { [ -z "$pid" ] || ! kill -0 "$pid" 2>/dev/null; } && break
    sleep 0.1
  done
}
rm -rf "$shots"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "== No display: the plug-in's windows drawn offscreen to $shots"
  # The start-up windows first (splash and progress), then every page of the main window with
  # the device, in English and in German: one plug-in run per language, as the language is read
  # when the main window loads. Each channel page shows the frames of the device type the
  # opening read from the device.
  plugin_key='SOFTWARE\Fieldara\WCX\Plug-Ins\Korvane_MBX-440'
  drawn=0
  for lang in english german; do
    "$qbx" registry set machine "$plugin_key" Language "$lang"
    {
      echo 'create p Korvane_MBX_440.QBXPlugInAPI'
      echo 'put p networkName "Demo"'
      [ "$lang" = english ] && echo "ui screenshot $shots/start-up"
      echo 'call p SendCommand 13 7 "Demo/Ground floor/Office 0.01"'
      echo 'put p Visible true'
      for tab in $(seq 0 10); do
        echo "ui tab fMain tabData $tab"
        echo "ui screenshot $shots/$lang/$tab"
      done
      echo 'ui menu fMain mnuAbout'
      echo "ui screenshot $shots/$lang/about"
      echo 'ui close fAbout'
      # The print menu, closed with its window button; the printer dialog is then cancelled.
      echo 'ui menu fMain mnuDrucken'
      echo "ui screenshot $shots/$lang/print"
      echo 'ui answer-print CANCEL'
      echo 'ui close fDruckmenue'
      # The learn-in of channel 0: the dialog, then the status window three seconds into the
      # wait (the demo devices press the button by themselves after five), cancelled.
      echo 'ui tab fMain tabData 2'
      echo 'ui click fMain bt_learn(0)'
      echo "ui screenshot $shots/$lang/learn"
      echo 'ui click Einlernen Manuell(0)'
      echo 'ui click Einlernen Uebertragen'
      echo 'ui advance 3000'
      echo "ui screenshot $shots/$lang/state"
      echo 'ui click frmState Abbruch'
      # A device whose sensor on channel 1 stopped sending: its page once the first poll came.
      echo 'call p SendCommand 13 7 "Demo/Meeting rooms/Meeting B"'
      echo 'ui tab fMain tabData 3'
      echo 'ui advance 6000'
      echo "ui screenshot $shots/$lang/alarm"
      echo 'put p Visible false'
      echo 'release p'
    } > "$QBX_HOME/screens-$lang.qbx"
    # The virtual clock lets the script move time (ui advance) for the learn-in and the
    # monitoring.
    if QBX_HEADLESS=0 QBX_VIRTUAL_CLOCK=1 QT_QPA_PLATFORM=offscreen "$qbx" script "$QBX_HOME/screens-$lang.qbx" \
      >"$QBX_HOME/screens-$lang.log" 2>&1; then
      for tab in $(seq 0 10); do
        mv "$shots/$lang/$tab/fMain.png" "$shots/fMain-tab-$tab-$lang.png"
        drawn=$((drawn + 1))
      done
      mv "$shots/$lang/about/fAbout.png" "$shots/fAbout-$lang.png"
      mv "$shots/$lang/print/fDruckmenue.png" "$shots/fDruckmenue-$lang.png"
      mv "$shots/$lang/learn/Einlernen.png" "$shots/Einlernen-$lang.png"
      mv "$shots/$lang/state/frmState.png" "$shots/frmState-$lang.png"
      mv "$shots/$lang/alarm/fMain.png" "$shots/fMain-alarm-$lang.png"
      rm -rf "${shots:?}/$lang"
    else
      echo "The $lang screenshots failed; the director's output: $QBX_HOME/screens-$lang.log"
    fi
    # The plug-in ends when the director lets go of its hidden window; the next run needs a new
    # one.
    wait_for_plugin_end
    # The transfer: another type for channel 1's first multi output (one per language, so
    # that the second run changes it again), the device selection with the ground floor
    # ticked, and the progress window while the first type change waits its five seconds.
    # This run keeps the real clock: the pass lets window events run between its rows, so only
    # real time ends each five-second wait at its place, and the director's last calls wait for
    # the end of the transfer.
    type=SNVT_lev_percent
    if [ "$lang" = german ]; then type=SNVT_switch; fi
    {
      echo 'create p Korvane_MBX_440.QBXPlugInAPI'
      echo 'put p networkName "Demo"'
      echo 'call p SendCommand 13 7 "Demo/Ground floor/Office 0.01"'
      echo 'put p Visible true'
      echo 'ui tab fMain tabData 2'
      echo "ui select fMain cmb_display(81) $type"
      echo 'ui click fMain cmdGerAuswahl'
      echo 'ui check fGeräteauswahl TreeView1 Ground floor'
      echo "ui screenshot $shots/$lang/select"
      echo 'ui click fGeräteauswahl cmdFertig'
      echo 'ui click fMain cmdApply'
      echo "ui screenshot $shots/$lang/transfer"
      echo 'put p Visible false'
      echo 'release p'
    } > "$QBX_HOME/transfer-$lang.qbx"
    if QBX_HEADLESS=0 QT_QPA_PLATFORM=offscreen "$qbx" script "$QBX_HOME/transfer-$lang.qbx" \
      >"$QBX_HOME/transfer-$lang.log" 2>&1; then
      mv "$shots/$lang/select/fGeräteauswahl.png" "$shots/fGeraeteauswahl-$lang.png"
      # The progress window and the type-change wait, as far as the transfer had come.
      for f in fStatus frm_snvt_wait; do
        if [ -f "$shots/$lang/transfer/$f.png" ]; then
          mv "$shots/$lang/transfer/$f.png" "$shots/$f-$lang.png"
        fi
      done
      rm -rf "${shots:?}/$lang"
    else
      echo "The $lang transfer screenshots failed; the director's output: $QBX_HOME/transfer-$lang.log"
    fi
    wait_for_plugin_end
  done
  "$qbx" registry set machine "$plugin_key" Language english
  # A parameter file of one device loaded into another device's window, and the report of all
  # three sections printed to a PDF beside the screenshots.
  par="$shots/office-0.01.par"
  report="$shots/report-office-0.02.pdf"
  {
    echo 'create p Korvane_MBX_440.QBXPlugInAPI'
    echo 'put p networkName "Demo"'
    echo 'call p SendCommand 13 7 "Demo/Ground floor/Office 0.01"'
    echo 'put p Visible true'
    echo "ui answer-file $par"
    echo 'ui menu fMain mnuParameter_speichern'
    echo 'call p SendCommand 13 7 "Demo/Ground floor/Office 0.02"'
    echo "ui answer-file $par"
    echo 'ui menu fMain mnuParameter_laden'
    echo 'ui menu fMain mnuDrucken'
    echo 'ui click fDruckmenue chknvi'
    echo 'ui click fDruckmenue chknvo'
    echo 'ui click fDruckmenue chknci'
    echo "ui answer-print $report"
    echo 'ui click fDruckmenue cmdDruck'
    echo 'put p Visible false'
    echo 'release p'
  } > "$QBX_HOME/parfile-report.qbx"
  if "$qbx" script "$QBX_HOME/parfile-report.qbx" >"$QBX_HOME/parfile-report.log" 2>&1 &&
    [ -s "$report" ]; then
    echo "Parameter file $par loaded into Office 0.02; its report: $report"
    # Its pages as pictures too, where poppler's tools are installed.
    command -v pdftoppm >/dev/null && pdftoppm -png -r 60 "$report" "$shots/report-page"
  else
    echo "The parameter file and report script failed; its output: $QBX_HOME/parfile-report.log"
  fi
  wait_for_plugin_end
  if [ "$drawn" -eq 0 ]; then
    echo "(no screenshots: this build has no Qt renderer)"
  else
    echo "Screenshots: $(cd "$shots" && find . -name '*.png' | sort | tr '\n' ' ')"
  fi
  many_devices
  echo "== qbx configure \"Demo/Ground floor/Office 0.01\" --headless"
  "$qbx" configure "Demo/Ground floor/Office 0.01" --headless
  echo "Done: the director created the plug-in, opened network \"Demo\" and opened \"Demo/Ground floor/Office 0.01\" with its values (screenshots above)."
  exit 0
fi

# A display: qbx configure opens the device in the plug-in's window and waits until you close it.
echo "== qbx configure \"Demo/Ground floor/Office 0.01\": the demo ends when you close the window"
QBX_HEADLESS=0 "$qbx" configure "Demo/Ground floor/Office 0.01"
many_devices
echo "Done: the director created the plug-in, opened network \"Demo\" and opened \"Demo/Ground floor/Office 0.01\" in the plug-in's window."

import QtQuick
import QtTest
import "qrc:/qt/qml/brevane/screens/components"

TestCase {
    id: testCase
    name: "VnButton"
    when: windowShown
    visible: true
    width: 350
    height: 352

    Component {
        id: buttonComponent
        VnButton {
            x: 20
            y: 20
            width: 160
            height: 40
            radius: 20
            text: "Configure"
        }
    }

    Item {
        id: elsewhere
        x: 300
        y: 300
        width: 20
        height: 20
    }

    function spinnerOf(button) {
        for (let i = 0; i < button.children.length; ++i) {
            const child = button.children[i]
            if (child.running !== undefined && child.contentItem !== undefined)
                return child
        }
        return null
    }

    function init() {
        mouseMove(elsewhere, 10, 10)
    }

    // Every combination that changes the look: the fill follows enabled, styled and hovered
    // only; the label follows enabled and busy.
    function test_look_data() {
        const rows = []
        for (const enabled of [true, false]) {
            for (const styled of [true, false]) {
                for (const hovered of [false, true]) {
                    for (const busy of [false, true]) {
                        let gradient = null, fill = "#161f35"
                        if (enabled && styled)
                            gradient = hovered ? ["#7f62e7", "#5a33e7"] : ["#7252e5", "#4a20e5"]
                        else if (enabled)
                            fill = hovered ? "#3376dbff" : "#102134"
                        rows.push({
                            tag: (enabled ? "enabled" : "disabled") + (styled ? " styled" : " flat")
                                 + (hovered ? " hovered" : "") + (busy ? " busy" : ""),
                            enabled: enabled, styled: styled, hovered: hovered, busy: busy,
                            gradient: gradient, fill: fill,
                            labelColor: enabled ? "#ffffff" : "#e8efff",
                            labelOpacity: enabled ? 1 : 0.5
                        })
                    }
                }
            }
        }
        return rows
    }

    function test_look(data) {
        const button = createTemporaryObject(buttonComponent, testCase,
                                             { enabled: data.enabled, styled: data.styled,
                                               busy: data.busy })
        verify(button)
        if (data.hovered)
            mouseMove(button, button.width / 2, button.height / 2)
        // A disabled button may report the pointer, but its look ignores it.
        if (data.enabled)
            compare(button.hovered, data.hovered)

        const background = button.background
        if (data.gradient === null) {
            verify(!background.gradient)
            compare(background.color, data.fill)
        } else {
            verify(background.gradient !== null)
            compare(background.gradient.stops[0].position, 0.0)
            compare(background.gradient.stops[0].color, data.gradient[0])
            compare(background.gradient.stops[1].position, 1.0)
            compare(background.gradient.stops[1].color, data.gradient[1])
        }
        compare(background.visible, true)
        compare(background.opacity, 1)

        // And the fill is what is drawn, left of the label, over the window's own colour.
        waitForRendering(button)
        const image = grabImage(testCase)
        const under = image.pixel(5, 5)
        const fill = data.gradient === null ? Qt.color(data.fill)
                                            : Qt.tint(data.gradient[0], Qt.rgba(Qt.color(data.gradient[1]).r,
                                                      Qt.color(data.gradient[1]).g,
                                                      Qt.color(data.gradient[1]).b, 0.5))
        const drawn = image.pixel(button.x + 12, button.y + button.height / 2)
        for (const channel of ["r", "g", "b"]) {
            const wanted = fill[channel] * fill.a + under[channel] * (1 - fill.a)
            verify(Math.abs(drawn[channel] - wanted) < 0.04,
                   channel + ": drawn " + drawn + ", wanted " + fill + " over " + under)
        }

        const label = button.contentItem
        compare(label.color, data.labelColor)
        compare(label.opacity, data.labelOpacity)
        compare(label.visible, !data.busy)

        const indicator = spinnerOf(button)
        verify(indicator)
        compare(indicator.visible, data.busy)
        compare(indicator.running, data.busy)
    }

    // The spinner turns while busy and stands still after, then starts over from 0.
    function test_spinnerTurns() {
        const button = createTemporaryObject(buttonComponent, testCase, { enabled: false })
        const indicator = spinnerOf(button)
        const spinner = indicator.contentItem
        compare(spinner.source, "qrc:/resources/spinner.png")
        compare(spinner.status, Image.Ready)
        compare(spinner.width, 20)
        compare(spinner.height, 20)
        // Centred in the button.
        const centre = spinner.mapToItem(button, spinner.width / 2, spinner.height / 2)
        compare(centre.x, button.width / 2)
        compare(centre.y, button.height / 2)

        // The animator turns the picture without writing the rotation property back while it
        // runs, so the turning is checked on the drawn frames.
        button.busy = true
        waitForRendering(button)
        const first = grabImage(button)
        // Until a frame shows the picture turned: not after a fixed time, at which a test held up
        // meanwhile could find the turn just completed (one every second).
        tryVerify(() => !grabImage(button).equals(first), longWait,
                  "the spinner stands still while busy")

        button.busy = false
        compare(indicator.visible, false)
        compare(button.contentItem.visible, true)
        waitForRendering(button)
        const idle = grabImage(button)
        // Nothing may move for a while; a test held up meanwhile only makes the while longer.
        wait(250)
        verify(grabImage(button).equals(idle))
    }

    // Keyboard focus draws the highlight border; focus from a click does not.
    function test_focusBorder() {
        const button = createTemporaryObject(buttonComponent, testCase)
        compare(button.background.border.width, 0)
        button.forceActiveFocus(Qt.TabFocusReason)
        verify(button.visualFocus)
        compare(button.background.border.width, 2)
        compare(button.background.border.color, button.palette.highlight)

        button.focus = false
        mouseClick(button)
        verify(button.activeFocus)
        verify(!button.visualFocus)
        compare(button.background.border.width, 0)
    }

    // A radius beyond half the height still gives round ends, not a clipped rectangle.
    function test_fullyRoundEnds() {
        const button = createTemporaryObject(buttonComponent, testCase,
                                             { radius: 100, width: 120, styled: false, text: "" })
        waitForRendering(button)
        const image = grabImage(button)
        // The grab holds the window behind the button where the fill leaves it uncovered.
        const fill = Qt.color("#102134")
        const isFill = (x, y) => {
            const c = image.pixel(x, y)
            return Math.abs(c.r - fill.r) < 0.02 && Math.abs(c.g - fill.g) < 0.02
                   && Math.abs(c.b - fill.b) < 0.02
        }
        // Outside a 20-radius end cap, inside any smaller corner radius: not filled.
        verify(!isFill(6, 3))
        verify(!isFill(113, 36))
        // On the centre line at either end and along the edges: filled.
        verify(isFill(2, 20))
        verify(isFill(117, 20))
        verify(isFill(60, 2))
    }
}

#!/usr/bin/env python3
"""Draws the small bundled pictures of the widget set into assets/."""
import math, os, struct, zlib

OUT = os.path.dirname(os.path.abspath(__file__))

def png(name, w, h, fn):
    raw = bytearray()
    for y in range(h):
        raw.append(0)
        for x in range(w):
            raw.extend(fn(x, y))
    def chunk(t, d):
        c = struct.pack('>I', len(d)) + t + d
        return c + struct.pack('>I', zlib.crc32(t + d) & 0xffffffff)
    data = b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', w, h, 8, 6, 0, 0, 0))
    data += chunk(b'IDAT', zlib.compress(bytes(raw), 9)) + chunk(b'IEND', b'')
    with open(os.path.join(OUT, name), 'wb') as f:
        f.write(data)

CLEAR = (0, 0, 0, 0)
def rgb(c, a=255): return ((c >> 16) & 255, (c >> 8) & 255, c & 255, a)

def disc(cx, cy, r, col, bg=CLEAR):
    def f(x, y):
        if (x + .5 - cx) ** 2 + (y + .5 - cy) ** 2 <= r * r:
            return col
        return bg(x, y) if callable(bg) else bg
    return f

def seg_dist(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    t = max(0, min(1, ((px - ax) * dx + (py - ay) * dy) / float(dx * dx + dy * dy)))
    return math.hypot(px - ax - t * dx, py - ay - t * dy)

def strokes(segs, width, col, base=lambda x, y: CLEAR):
    def f(x, y):
        for s in segs:
            if seg_dist(x + .5, y + .5, *s) <= width / 2:
                return col
        return base(x, y)
    return f

def chevron(left, size, col):
    m = size / 2
    if left:
        segs = [(size * .62, size * .25, size * .38, m), (size * .38, m, size * .62, size * .75)]
    else:
        segs = [(size * .38, size * .25, size * .62, m), (size * .62, m, size * .38, size * .75)]
    return strokes(segs, 3, rgb(0xFFFFFF), disc(m, m, m - 1, rgb(col)))

def rounded(w, h, r, col):
    def f(x, y):
        cx = min(max(x + .5, r), w - r)
        cy = min(max(y + .5, r), h - r)
        return col if (x + .5 - cx) ** 2 + (y + .5 - cy) ** 2 <= r * r else CLEAR
    return f

os.makedirs(OUT, exist_ok=True)
BLUE, GREY, RED, GREEN = 0x307AFB, 0x9AA0A6, 0xFF4D4F, 0x52C41A
png('pagebar_pre.png', 32, 32, chevron(True, 32, BLUE))
png('pagebar_next.png', 32, 32, chevron(False, 32, BLUE))
png('icon_search_clear.png', 12, 12, strokes([(3, 3, 9, 9), (9, 3, 3, 9)], 1.6, rgb(0xFFFFFF), disc(6, 6, 6, rgb(GREY))))
png('checkoutitem_close.png', 25, 25, strokes([(8, 8, 17, 17), (17, 8, 8, 17)], 2.2, rgb(0xFFFFFF), disc(12.5, 12.5, 12, rgb(RED))))
png('checkoutitem_flag0.png', 20, 20, disc(10, 10, 7, rgb(GREY)))
png('checkoutitem_flag1.png', 20, 20, disc(10, 10, 7, rgb(BLUE)))
png('icon_detail.png', 80, 25, rounded(80, 25, 6, rgb(0x000000)))
png('checkoutbutton.png', 200, 80, rounded(200, 80, 10, rgb(0x2878FB)))
png('loginview_textinput_bg.png', 40, 40, rounded(40, 40, 8, rgb(0xF2F4F7)))
png('orderview_operation_status0.png', 30, 30, strokes([(9, 9, 21, 21), (21, 9, 9, 21)], 3, rgb(0xFFFFFF), disc(15, 15, 14, rgb(RED))))
png('orderview_operation_status1.png', 30, 30, strokes([(8, 15, 13, 20), (13, 20, 22, 10)], 3, rgb(0xFFFFFF), disc(15, 15, 14, rgb(GREEN))))
png('orderview_operation_status2.png', 30, 30, disc(15, 15, 13, rgb(0xFFFFFF), disc(15, 15, 14, rgb(GREY))))
png('icon_right_small.png', 12, 12, lambda x, y: rgb(BLUE) if x + y >= 12 else CLEAR)
# Backspace: an arrow-shaped outline with a cross.
def backspace(x, y):
    px, py = x + .5, y + .5
    inside = (px >= 14 and px <= 36 and py >= 10 and py <= 30) or (px >= 4 and px < 14 and abs(py - 20) <= (px - 4))
    if not inside:
        return CLEAR
    if seg_dist(px, py, 19, 15, 29, 25) <= 1.5 or seg_dist(px, py, 29, 15, 19, 25) <= 1.5:
        return rgb(0xFFFFFF)
    return rgb(0x555555)
png('icon_backspace.png', 40, 40, backspace)

# Home frame: home icon and the status strip (lock, print, network, cloud).
def over(*fns):
    def f(x, y):
        for fn in fns:
            c = fn(x, y)
            if c[3]:
                return c
        return CLEAR
    return f
def box(x0, y0, x1, y1, col):
    return lambda x, y: col if x0 <= x + .5 <= x1 and y0 <= y + .5 <= y1 else CLEAR
def house(col):
    roof = strokes([(2, 8, 8, 2), (8, 2, 14, 8)], 2, col)
    return over(roof, box(4, 8, 12, 14, col))
png('home_page.png', 16, 16, house(rgb(0x5A6470)))
LOCK = rgb(0x5A6470)
png('status_lock.png', 20, 20, over(box(4, 9, 16, 18, LOCK), strokes([(7, 9, 7, 5), (7, 5, 10, 3), (10, 3, 13, 5), (13, 5, 13, 9)], 2, LOCK)))
def printer(col):
    def f(x, y):
        if 5 <= x <= 14 and 2 <= y <= 5:                      # paper going in
            return col
        if 2 <= x <= 17 and 6 <= y <= 13:                     # the body, with its slot
            return CLEAR if (y == 11 and 5 <= x <= 14) else col
        if 5 <= x <= 14 and 12 <= y <= 18:                    # the printed sheet, outlined
            return col if (x in (5, 14) or y == 18 or y == 15 and 7 <= x <= 12) else CLEAR
        return CLEAR
    return f
def net(col):
    return over(box(3, 13, 6, 18, col), box(8, 9, 11, 18, col), box(13, 4, 16, 18, col))
def cloud(col):
    return over(disc(7, 12, 4.5, col), disc(12, 9, 5, col), disc(15, 13, 3.5, col), box(5, 12, 17, 16.5, col))
for name, fn in (('print', printer), ('net', net), ('cloud', cloud)):
    png('status_%s_enabled.png' % name, 20, 20, fn(rgb(GREEN)))
    png('status_%s_disabled.png' % name, 20, 20, fn(rgb(0xB0B0B0)))

# Lock screen: the panel background and the field icons.
def panel_bg(w, h):
    def f(x, y):
        if rounded(w, h, 12, (1, 1, 1, 1))(x, y)[3] == 0:
            return CLEAR
        t = y / float(h)
        return (int(0x2E + 0x10 * t), int(0x3B + 0x10 * t), int(0x4E + 0x18 * t), 245)
    return f
png('logout_panel_bg.png', 300, 300, panel_bg(300, 300))
ICON = rgb(0x7A8699)
png('loginview_textinput_username.png', 24, 24, over(disc(12, 8, 4.5, ICON), lambda x, y: ICON if y >= 14 and y <= 21 and (x + .5 - 12) ** 2 / 64.0 + (y + .5 - 21) ** 2 / 49.0 <= 1 else CLEAR))
png('loginview_textinput_password.png', 24, 24, over(box(5, 11, 19, 21, ICON), strokes([(8, 11, 8, 7), (8, 7, 12, 4), (12, 4, 16, 7), (16, 7, 16, 11)], 2, ICON)))
# Login screen: the hotel-code icon, the divider under the buttons, the
# settings cog and the program's icon.
png('loginview_textinput_hotelcode.png', 24, 24, over(
    lambda x, y: CLEAR if (5 <= y <= 19 and x in (8, 9, 14, 15) and y % 4 in (1, 2)) else box(5, 3, 19, 21, ICON)(x, y)))
def divider(w, h):
    def f(x, y):
        if y == h // 2 and (x < 95 or x >= w - 95):
            edge = x if x < 95 else w - 1 - x
            return (255, 255, 255, int(40 + 70 * min(1.0, edge / 60.0)))
        return CLEAR
    return f
png('loginview_line.png', 300, 20, divider(300, 20))
def cog(size, col):
    c = size / 2.0
    def f(x, y):
        dx, dy = x + .5 - c, y + .5 - c
        r = math.hypot(dx, dy)
        a = math.atan2(dy, dx)
        outer = c - 0.5 if math.cos(a * 8) > 0.2 else c - 2.5
        return col if 2.5 <= r <= outer else CLEAR
    return f
png('loginviewsettingicon.png', 16, 16, cog(16, rgb(0xFFFFFF, 230)))
def app_icon(size):
    # drawn on a 48-unit grid, scaled to the size asked for
    k = size / 48.0
    body = rounded(size, size, 10 * k, rgb(BLUE))
    def f(x, y):
        px, py = (x + .5) / k, (y + .5) / k
        # a covered dish: the dome, its knob and the plate
        if (px - 24) ** 2 + (py - 30) ** 2 <= 13 ** 2 and py <= 30:
            return rgb(0xFFFFFF)
        if (px - 24) ** 2 + (py - 15) ** 2 <= 2.5 ** 2:
            return rgb(0xFFFFFF)
        if 32 <= py <= 35 and 8 <= px <= 40:
            return rgb(0xFFFFFF)
        return body(x, y)
    return f
png('app_icon.png', 48, 48, app_icon(48))
# the desktop menu's large icon
png('app_icon_256.png', 256, 256, app_icon(256))

# Home screen: the module rail's pictures (white on the dark rail) and the
# user button's icon.
W = rgb(0xFFFFFF)
def ring(cx, cy, r, width, col):
    def f(x, y):
        d = math.hypot(x + .5 - cx, y + .5 - cy)
        return col if abs(d - r) <= width / 2 else CLEAR
    return f
def outline(x0, y0, x1, y1, width, col):
    return strokes([(x0, y0, x1, y0), (x1, y0, x1, y1), (x1, y1, x0, y1), (x0, y1, x0, y0)], width, col)
rail = {
    # table map: a table seen from above with four seats
    1: over(outline(12, 12, 28, 28, 2, W), disc(20, 6, 3, W), disc(20, 34, 3, W), disc(6, 20, 3, W), disc(34, 20, 3, W)),
    # reservations: a calendar
    2: over(outline(7, 10, 33, 33, 2, W), strokes([(7, 16, 33, 16), (13, 6, 13, 12), (27, 6, 27, 12)], 2, W),
            box(12, 21, 16, 25, W), box(19, 21, 23, 25, W), box(26, 21, 30, 25, W)),
    # shift close: a clock
    3: over(ring(20, 20, 13, 2, W), strokes([(20, 20, 20, 11), (20, 20, 27, 24)], 2, W)),
    # bill list: a receipt with lines
    4: over(outline(10, 6, 30, 34, 2, W), strokes([(14, 13, 26, 13), (14, 19, 26, 19), (14, 25, 22, 25)], 2, W)),
    # more: three dots
    5: over(disc(10, 20, 3, W), disc(20, 20, 3, W), disc(30, 20, 3, W)),
    # offline ordering: a cloud struck through
    6: over(strokes([(7, 7, 33, 33)], 2, W),
            lambda x, y: CLEAR if seg_dist(x + .5, y + .5, 7, 7, 33, 33) <= 3 else over(
                disc(14, 22, 6, W), disc(21, 17, 7, W), disc(27, 23, 5, W), box(10, 22, 31, 28, W))(x, y)),
    # tickets: a ticket with a notch line
    8: over(outline(6, 12, 34, 28, 2, W), strokes([(24, 13, 24, 16), (24, 19, 24, 21), (24, 24, 24, 27)], 2, W)),
    # quick cashier: a lightning bolt
    9: strokes([(23, 5, 13, 21), (13, 21, 26, 19), (26, 19, 16, 35)], 2.5, W),
    # mall: a shopping bag
    10: over(outline(9, 15, 31, 34, 2, W), strokes([(15, 15, 15, 10), (15, 10, 20, 7), (20, 7, 25, 10), (25, 10, 25, 15)], 2, W)),
    # fast food: a bowl with steam
    11: over(lambda x, y: W if (x + .5 - 20) ** 2 + (y + .5 - 20) ** 2 <= 13 ** 2 and y + .5 >= 20 else CLEAR,
             strokes([(15, 6, 15, 14), (20, 5, 20, 14), (25, 6, 25, 14)], 2, W)),
}
for n, fn in rail.items():
    png('homeview_operation_icon%d.png' % n, 40, 40, fn)
png('homeview_icon_user.png', 24, 24, over(disc(12, 8, 4.5, W), lambda x, y: W if y >= 14 and y <= 21 and (x + .5 - 12) ** 2 / 64.0 + (y + .5 - 21) ** 2 / 49.0 <= 1 else CLEAR))

# Window buttons of the PC build: close and minimise, up and pressed.
WIN = rgb(0x5A6470)
def bg(col):
    return lambda x, y: col
cross = [(14, 14, 26, 26), (26, 14, 14, 26)]
dash = [(14, 20, 26, 20)]
png('close_up.png', 40, 40, strokes(cross, 2, WIN))
png('close_down.png', 40, 40, strokes(cross, 2, rgb(0xFFFFFF), bg(rgb(RED))))
png('minimizable_up.png', 40, 40, strokes(dash, 2, WIN))
png('minimizable_down.png', 40, 40, strokes(dash, 2, rgb(0xFFFFFF), bg(rgb(0x9AA0A6))))

# Table tiles: the marks drawn at the top of a table in use (15 x 15).
DARK = rgb(0x333333)
# linked bills: two interlocking rings
png('link.png', 15, 15, over(ring(5.5, 7.5, 3.5, 1.6, DARK), ring(9.5, 7.5, 3.5, 1.6, DARK)))
# order marks: a red and a green flag on a pole
def flag(col):
    return over(strokes([(3, 2, 3, 14)], 1.6, DARK),
                lambda x, y: col if 3.5 <= x + .5 <= 13 and 2 <= y + .5 <= 8.5 - abs(x + .5 - 8) * 0.15 else CLEAR)
png('usered.png', 15, 15, flag(rgb(0xE53935)))
png('usegreen.png', 15, 15, flag(rgb(0x43A047)))
# timed dishes: a small clock
png('timingplu.png', 15, 15, over(ring(7.5, 7.5, 6, 1.5, DARK), strokes([(7.5, 7.5, 7.5, 3.5), (7.5, 7.5, 10.5, 9)], 1.4, DARK)))
# search rows: a magnifier
png('find.png', 25, 25, over(ring(10.5, 10.5, 7, 2, rgb(GREY)), strokes([(15.5, 15.5, 22, 22)], 2.6, rgb(GREY))))
# Scan-payment statuses: a failure (a cross on red) and a success (a tick on green).
png('green1.png', 20, 20, strokes([(6, 6, 14, 14), (14, 6, 6, 14)], 2.2, rgb(0xFFFFFF), disc(10, 10, 9.5, rgb(RED))))
png('green3.png', 20, 20, strokes([(5, 10, 9, 14), (9, 14, 15, 6)], 2.2, rgb(0xFFFFFF), disc(10, 10, 9.5, rgb(GREEN))))
print('assets written to', os.path.normpath(OUT))

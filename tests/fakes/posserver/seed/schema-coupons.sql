-- The coupons the hotel has issued, written off at the restaurant by number
-- (sta "I" usable, "O" used); each write-off is a row of
-- pos_coupon_user_detail (sta "I", "X" once cancelled).
CREATE TABLE IF NOT EXISTS pos_coupon (
  id INTEGER PRIMARY KEY,
  hotel_group_id INTEGER,
  hotel_id INTEGER,
  no VARCHAR(255),
  coupon_code VARCHAR(255),
  coupon_descript VARCHAR(255),
  pccode VARCHAR(255),
  pccode_descript VARCHAR(255),
  gsts VARCHAR(255),
  amount DECIMAL(12,2),
  sta VARCHAR(255)
);

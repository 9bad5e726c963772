-- Member coupons: the cash coupons held on a member card.
CREATE TABLE member_coupon (
  id INTEGER PRIMARY KEY,
  hotel_group_id INTEGER,
  hotel_id INTEGER,
  card_no VARCHAR(255),
  card_name VARCHAR(255),
  mobile VARCHAR(255),
  coupon_no VARCHAR(255),
  coupon_name VARCHAR(255),
  sta VARCHAR(255) DEFAULT 'I',
  present_value DECIMAL(12,2),
  valid_from_date DATETIME,
  valid_to_date DATETIME,
  pccodes VARCHAR(255) DEFAULT '',
  used_accnt VARCHAR(255)
);
-- The pay codes a member's phone shows, each naming the card it pays from.
CREATE TABLE member_pay_code (
  id INTEGER PRIMARY KEY,
  hotel_group_id INTEGER,
  hotel_id INTEGER,
  pay_code VARCHAR(255),
  card_id VARCHAR(255),
  sta VARCHAR(255) DEFAULT 'I'
);
-- Which account of a member card a payment line charged.
ALTER TABLE pos_account ADD COLUMN card_accnt_master_id VARCHAR(255) DEFAULT '';
ALTER TABLE pos_account ADD COLUMN card_master_id VARCHAR(255) DEFAULT '';
ALTER TABLE pos_account ADD COLUMN card_tag VARCHAR(255) DEFAULT '';

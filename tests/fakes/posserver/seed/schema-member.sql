-- Member cards: what the card searches, the card read and the card postings use.
ALTER TABLE member_card ADD COLUMN card_type VARCHAR(255) DEFAULT '';
ALTER TABLE member_card ADD COLUMN card_level VARCHAR(255) DEFAULT '';
ALTER TABLE member_card ADD COLUMN guestid VARCHAR(255) DEFAULT '';
ALTER TABLE member_card ADD COLUMN passwd_needed VARCHAR(255) DEFAULT 'F';
ALTER TABLE member_card ADD COLUMN password VARCHAR(255);
ALTER TABLE member_card ADD COLUMN is_treat_accnt VARCHAR(255) DEFAULT 'F';
ALTER TABLE member_card ADD COLUMN charge_proportion VARCHAR(255) DEFAULT '';
ALTER TABLE member_card ADD COLUMN temp_card_no VARCHAR(255) DEFAULT '';
ALTER TABLE member_card ADD COLUMN date_end VARCHAR(255) DEFAULT '';
ALTER TABLE member_card ADD COLUMN card_pay_code VARCHAR(255) DEFAULT '';
ALTER TABLE member_card ADD COLUMN member_id VARCHAR(255) DEFAULT '';
ALTER TABLE member_card ADD COLUMN mobile VARCHAR(255) DEFAULT '';

-- com.zarvelle.member.dto.CardAccountMasterDto: the accounts of a two-account
-- card ("BASE" main, "TREAT" gift)
CREATE TABLE member_card_account (
  id INTEGER PRIMARY KEY,
  hotel_group_id INTEGER,
  hotel_id INTEGER,
  card_id VARCHAR(255),
  accnt VARCHAR(255),
  balance DECIMAL(12,2),
  balance_usable DECIMAL(12,2),
  freeze DECIMAL(12,2),
  validate_end VARCHAR(255),
  tag VARCHAR(255),
  sta VARCHAR(255)
);

-- Every movement of a card's stored value or points that a bill posted.
CREATE TABLE member_card_charge (
  id INTEGER PRIMARY KEY,
  hotel_group_id INTEGER,
  hotel_id INTEGER,
  card_id VARCHAR(255),
  card_no VARCHAR(255),
  card_account_id VARCHAR(255),
  accnt VARCHAR(255),
  paycode VARCHAR(255),
  kind VARCHAR(255),
  amount DECIMAL(12,2),
  balance DECIMAL(12,2),
  create_user VARCHAR(255),
  create_datetime DATETIME
);

-- The coupons a member holds.
CREATE TABLE member_coupon (
  id INTEGER PRIMARY KEY,
  hotel_group_id INTEGER,
  hotel_id INTEGER,
  card_no VARCHAR(255),
  card_name VARCHAR(255),
  mobile VARCHAR(255),
  coupon_name VARCHAR(255),
  coupon_no VARCHAR(255),
  sta VARCHAR(255),
  present_value DECIMAL(12,2),
  valid_from_date VARCHAR(255),
  valid_to_date VARCHAR(255),
  pccodes VARCHAR(255)
);
